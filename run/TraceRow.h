// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PascalArray.h"
#include "Picture.h"

#include <QString>
#include <QStringList>

// One row of a trace table: a step played and what the window showed after it, each value
// as its box showed it ("?!" while unknown).
struct TraceRow
{
    int step = 0; // counted from 1 in its run
    int line = 0; // 0 for none, as at the end of the program
    QString statement;
    QString x;
    PascalArray<QString, 1, Cells> cells;
    QString max;
    QString condition; // the outcome a condition's line shows, "истина" or "ложь"; else empty
    QString written;   // on the screen by this step

    // The row of step `step`, which yielded `picture`.
    static TraceRow after(int step, const Picture& picture);
    // The columns' names, in Russian and as the boxes name the variables.
    static QStringList header();
    // The row as the table shows it, in the header's order.
    QStringList texts() const;

    bool operator==(const TraceRow&) const = default;
};
