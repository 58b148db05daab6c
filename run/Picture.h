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
    QString variable;         // as the learner reads it: "M[3]", "X", "MAX"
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
    // What a screen reader says of that step: the statement, then what it changed.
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
