// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include <algorithm>
#include <utility>

namespace {
const QString maximumLine = QStringLiteral("Максимум = %1");
const QString endMessage = QStringLiteral("Программа закончена...");

// What each kind of step tells a screen reader (see Speech): by hand the statement in words,
// then what it changed, or the change alone; in an automatic run, where the loops' counters,
// the writes of values already heard and writeln keep quiet, the change alone; the end says
// the maximum unless its writing was just heard. The three loops are told apart by what they
// do, the two assignments to MAX by the cell the value comes from, and the comparison by
// what it compares, its values being the brief form's.
const QString runBegins = QStringLiteral("Начало программы.");
const QString loopVariableSet = QStringLiteral("X = %1.");
const QString loopOver = QStringLiteral("Конец цикла.");
const QString fillingLoop = QStringLiteral("Заполнение, X = %1.");
const QString fillingOver = QStringLiteral("Заполнение окончено.");
const QString writingLoop = QStringLiteral("Вывод, X = %1.");
const QString writingOver = QStringLiteral("Вывод окончен.");
const QString searchLoop = QStringLiteral("Поиск, X = %1.");
const QString searchOver = QStringLiteral("Поиск окончен.");
const QString cellDrawn = QStringLiteral("M%1 = %2.");
const QString cellDrawnAtRandom = QStringLiteral("Случайно M%1 = %2.");
const QString valueDrawn = QStringLiteral("%1.");
const QString valueWritten = QStringLiteral("Выведено %1.");
const QString cellWritten = QStringLiteral("Выведено M%1 = %2.");
const QString lineEnded = QStringLiteral("Перевод строки.");
const QString maximumSet = QStringLiteral("MAX = %1.");
const QString maximumFromCell = QStringLiteral("MAX = M%1 = %2.");
const QString greater = QStringLiteral("%1 больше %2.");
const QString notGreater = QStringLiteral("%1 не больше %2.");
const QString cellGreater = QStringLiteral("M%1 больше MAX.");
const QString cellNotGreater = QStringLiteral("M%1 не больше MAX.");
const QString maximumWritten = QStringLiteral("Выведен максимум %1.");
const QString runFinished = QStringLiteral("Конец, максимум %1.");
const QString runFinishedAfterMaximum = QStringLiteral("Конец программы.");
const QString runStopped = QStringLiteral("Программа остановлена.");

Speech byHandOnly(const QString& full, const QString& brief)
{
    return {full, brief, {}, {}, {}};
}

Speech upToNormalPace(const QString& full, const QString& brief)
{
    return {full, brief, brief, {}, {}};
}

Speech atEveryPace(const QString& full, const QString& brief, const QString& automatic,
                   const QString& hurried)
{
    return {full, brief, automatic, hurried, {}};
}

Speech atEveryPace(const QString& news)
{
    return atEveryPace(news, news, news, news);
}

// An automatic run names the cell where the pace leaves time for it.
Speech drawnAtRandom(int cell, int value)
{
    const QString drawn = cellDrawn.arg(cell).arg(value);
    return atEveryPace(cellDrawnAtRandom.arg(cell).arg(value), drawn, drawn, valueDrawn.arg(value));
}

// max := m[1] and max := m[x] are told apart by the cell: x is never 1 there.
Speech maximumTaken(int cell, int value)
{
    const QString set = maximumSet.arg(value);
    return atEveryPace(maximumFromCell.arg(cell).arg(value), set, set, set);
}

Speech shorterAfterHeard(Speech speech, const QString& afterHeard)
{
    speech.afterHeard = afterHeard;
    return speech;
}

// write(m[x]:5): the value right-aligned in five characters.
QString writeWidth5(int value)
{
    // A positive width pads on the left: 3 becomes four blanks and "3".
    return QStringLiteral("%1").arg(value, 5);
}
} // namespace

Program::Program(RandomDraw draw) : random(std::move(draw)) {}

void Program::restart()
{
    nextStep = Step::Randomize;
    ended = false;
}

Picture Program::step()
{
    shown.written.clear();
    switch (nextStep) {
    case Step::Randomize: // randomize
        write(ScreenWrite::Clear);
        std::fill(m.begin(), m.end(), 0);
        highlightCell(0, Access::None);
        highlightLine(6);
        tell(byHandOnly(runBegins, runBegins));
        nextStep = Step::StartFilling;
        break;
    case Step::StartFilling: // for x := 1 to 5 do, filling
        highlightLine(7);
        markLoopLines({7, 8});
        assignX(1);
        tell(loopStep(fillingLoop, fillingOver));
        nextStep = Step::DrawCell;
        break;
    case Step::DrawCell: // m[x] := random(4)+2
        highlightLine(8);
        m[x] = random(4) + 2;
        shown.cells[x].value = m[x];
        shown.x.access = Access::None;
        highlightCell(x, Access::Written);
        tell(drawnAtRandom(x, m[x]));
        nextStep = Step::NextCellToFill;
        break;
    case Step::NextCellToFill: // next x of the filling loop
        highlightLine(7);
        assignX(x + 1);
        highlightCell(0, Access::None);
        tell(loopStep(fillingLoop, fillingOver));
        nextStep = x > Cells ? Step::StartWriting : Step::DrawCell;
        break;
    case Step::StartWriting: // for x := 1 to 5 do, writing
        highlightLine(9);
        markLoopLines({9, 10});
        assignX(1);
        tell(loopStep(writingLoop, writingOver));
        nextStep = Step::WriteCell;
        break;
    case Step::WriteCell: // write(m[x]:5)
        write(ScreenWrite::AppendToLastLine, writeWidth5(m[x]));
        shown.x.access = Access::None;
        highlightCell(x, Access::Read);
        highlightLine(10);
        tell(byHandOnly(cellWritten.arg(x).arg(m[x]), valueWritten.arg(m[x])));
        nextStep = Step::NextCellToWrite;
        break;
    case Step::NextCellToWrite: // next x of the writing loop
        assignX(x + 1);
        highlightLine(9);
        highlightCell(0, Access::None);
        tell(loopStep(writingLoop, writingOver));
        nextStep = x > Cells ? Step::EndLine : Step::WriteCell;
        break;
    case Step::EndLine: // writeln
        highlightLine(11);
        markLoopLines({});
        shown.x.access = Access::None;
        tell(byHandOnly(lineEnded, lineEnded));
        nextStep = Step::TakeFirstAsMaximum;
        break;
    case Step::TakeFirstAsMaximum: // max := m[1]
        highlightLine(12);
        max = m[1];
        shown.max.value = max;
        shown.max.access = Access::Written;
        highlightCell(1, Access::Read);
        tell(maximumTaken(1, max));
        nextStep = Step::StartSearch;
        break;
    case Step::StartSearch: // for x := 2 to 5 do
        highlightLine(13);
        markLoopLines({13, 14, 15});
        highlightCell(0, Access::None);
        shown.max.access = Access::None;
        assignX(2);
        tell(loopStep(searchLoop, searchOver));
        nextStep = Step::CompareWithMaximum;
        break;
    case Step::CompareWithMaximum: // if m[x] > max then
        highlightLine(14);
        highlightCell(x, Access::Read);
        shown.x.access = Access::None;
        shown.max.access = Access::Read;
        shown.inks[15] = LineInk::BranchStatement;
        if (m[x] > max) {
            shown.inks[14] = LineInk::ConditionTrue;
            tell(upToNormalPace(cellGreater.arg(x), greater.arg(m[x]).arg(max)));
            nextStep = Step::TakeCellAsMaximum;
        } else {
            shown.inks[14] = LineInk::ConditionFalse;
            tell(upToNormalPace(cellNotGreater.arg(x), notGreater.arg(m[x]).arg(max)));
            nextStep = Step::NextCellToCompare;
        }
        break;
    case Step::TakeCellAsMaximum: // max := m[x]
        highlightLine(15);
        max = m[x];
        shown.max.value = max;
        shown.max.access = Access::Written;
        tell(maximumTaken(x, max));
        nextStep = Step::NextCellToCompare;
        break;
    case Step::NextCellToCompare: // next x of the search loop
        highlightLine(13);
        markLoopLines({13, 14, 15});
        assignX(x + 1);
        highlightCell(0, Access::None);
        shown.max.access = Access::None;
        tell(loopStep(searchLoop, searchOver));
        nextStep = x > Cells ? Step::WriteMaximum : Step::CompareWithMaximum;
        break;
    case Step::WriteMaximum: // writeln('Максимум = ', max)
        highlightLine(16);
        markLoopLines({});
        shown.x.access = Access::None;
        shown.max.access = Access::Read;
        write(ScreenWrite::AddLine, maximumLine.arg(max));
        tell(byHandOnly(maximumWritten.arg(max), maximumWritten.arg(max)));
        nextStep = Step::EndProgram;
        break;
    case Step::EndProgram: // end of the program
        end();
        tell(shorterAfterHeard(atEveryPace(runFinished.arg(max)), runFinishedAfterMaximum));
        break;
    }
    return shown;
}

Picture Program::end()
{
    shown = Picture();
    write(ScreenWrite::AddLine, endMessage);
    tell(atEveryPace(runStopped));
    nextStep = Step::Randomize;
    ended = true;
    return shown;
}

void Program::tell(const Speech& speech)
{
    shown.speech = speech;
}

// A loop's variable after its for statement, by hand only; past the last cell the loop is
// over. In full the loop is named by what it does.
Speech Program::loopStep(const QString& running, const QString& over) const
{
    if (x > Cells)
        return byHandOnly(over, loopOver);
    return byHandOnly(running.arg(x), loopVariableSet.arg(x));
}

void Program::assignX(int value)
{
    x = value;
    shown.x.value = x;
    shown.x.access = Access::Written;
}

void Program::highlightLine(int line)
{
    shown.currentLine = line;
}

void Program::markLoopLines(std::initializer_list<int> lines)
{
    // Visits every line, so one call both marks the new loop and removes older colours, the
    // condition's included.
    for (int i = 1; i <= ListingLines; ++i) {
        const bool inLoop = std::find(lines.begin(), lines.end(), i) != lines.end();
        shown.inks[i] = inLoop ? LineInk::Loop : LineInk::Plain;
    }
}

// Cell 0 is no cell: every cell shows no access.
void Program::highlightCell(int cell, Access access)
{
    // Clears the other cells as it marks one, so at most one cell shows an access.
    for (int i = 1; i <= Cells; ++i)
        shown.cells[i].access = i == cell ? access : Access::None;
}

void Program::write(ScreenWrite::Kind kind, const QString& text)
{
    shown.written << ScreenWrite{kind, text};
}
