// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PascalArray.h"
#include "Picture.h"
#include "Random.h"

#include <initializer_list>

// The visualised program: its variables and the table of its steps. Each step plays one
// statement and yields what the window is to show.
class Program
{
public:
    explicit Program(RandomDraw random);

    // Back to the first statement, for a new run.
    void restart();
    // Plays the next statement; after the last one the run ends.
    Picture step();
    // Ends the run where it is: the display back to unknown values, the end message written.
    Picture end();
    bool hasEnded() const { return ended; }

    const Picture& picture() const { return shown; }

private:
    // The table's steps, a statement each in the order a run first meets them; a loop's
    // head and its next x are steps of their own.
    enum class Step {
        Randomize,
        StartFilling,
        DrawCell,
        NextCellToFill,
        StartWriting,
        WriteCell,
        NextCellToWrite,
        EndLine,
        TakeFirstAsMaximum,
        StartSearch,
        CompareWithMaximum,
        TakeCellAsMaximum,
        NextCellToCompare,
        WriteMaximum,
        EndProgram,
    };

    // x := value, shown in its box as just written.
    void assignX(int value);
    void highlightLine(int line);
    void markLoopLines(std::initializer_list<int> lines);
    void highlightCell(int cell, Access access);
    void write(ScreenWrite::Kind kind, const QString& text = {});
    void tell(const Speech& speech);
    Speech loopStep(const QString& running, const QString& over) const;

    RandomDraw random;
    Picture shown;
    bool ended = false;
    Step nextStep = Step::Randomize;
    PascalArray<int, 1, Cells> m;
    int x = 0;
    int max = 0;
};
