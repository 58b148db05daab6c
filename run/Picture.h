// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Listing.h"
#include "PascalArray.h"

#include <QList>
#include <QString>
#include <optional>

constexpr int Cells = 5;

// The ink of a listing line: black, or a colour that tells the learner something.
enum class LineInk {
    Plain,
    Loop,           // a line of the loop being executed (blue)
    ConditionTrue,  // the condition holds, its branch is taken (green)
    ConditionFalse, // the condition fails, its branch is skipped (maroon)
    BranchStatement // the statement the condition guards (green)
};

// What the step does with a variable's value, shown as the box's background.
enum class Access {
    None,
    Written, // yellow
    Read     // light orange
};

// A box showing one variable: a cell of m, X or MAX.
struct Box
{
    QString said;             // as a screen reader is given it, with no bracket to name aloud: "M3"
    std::optional<int> value; // none until the run writes one, shown "?!"
    Access access = Access::None;

    bool operator==(const Box&) const = default;
};

// One change of the output screen.
struct ScreenWrite
{
    enum Kind { Clear, AppendToLastLine, AddLine };
    Kind kind;
    QString text;

    bool operator==(const ScreenWrite&) const = default;
};

// What a screen reader says of a step, with no bracket, colon or dash, which Orca has named
// aloud at its default punctuation level. By hand the statement comes first, in words, then
// what it changed, short enough to be heard whole between a pupil's presses of F8 (about
// 2.6 s at Orca's default rate, after its echo of the key); the pupil may ask for the news
// alone.
struct Speech
{
    QString full;      // after a step taken by hand: "Заполнение, X = 2."
    QString brief;     // the news alone, for the pupil who asked for it: "X = 2."
    QString automatic; // after a tick: shorter, or empty where the news is not worth the time
    // At a pace faster than the normal one, where there is time for little more than the
    // values drawn, each new maximum and the result: those alone, shortest; empty for others.
    QString hurried;
    // Said instead when the step before was heard and told part of the news already ("Конец
    // программы." after "Выведен максимум 5."); empty where all of it is new.
    QString afterHeard;

    bool operator==(const Speech&) const = default;
};

// What the window shows of the visualised program after a step.
struct Picture
{
    Picture();

    int currentLine = 0; // on yellow; 0 for none
    PascalArray<LineInk, 1, ListingLines> inks;
    PascalArray<Box, 1, Cells> cells;
    Box x;
    Box max;
    QList<ScreenWrite> written; // by the step that yielded the picture, in order
    Speech speech;
    // What a screen reader is told now: the step's news in the form its run takes.
    QString announcement;

    bool operator==(const Picture&) const = default;
};

// The words the window shows and screen readers say.
QString caption(const Box& box);
QString spokenName(const Box& box);
QString meaning(Access access);
QString meaning(LineInk ink);
// A listing line's colours in words: its background's meaning, then its ink's.
QString lineDescription(const Picture& picture, int line);
// The step in full, for the pupil who asks: its line, the statement in words, then what it
// changed.
QString stepInFull(const Picture& picture);
// What the screen area is, then the values the boxes hold, as the steps' news names them:
// "вывод программы. M1 = 3, X = 2".
QString screenDescription(const Picture& picture);
