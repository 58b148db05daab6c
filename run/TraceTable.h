// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Picture.h"
#include "TraceRow.h"

#include <QList>

// The trace table of a run, as pupils draw one by hand: a row for each step played, with
// the values the window showed after it.
class TraceTable
{
public:
    // A row for the step just played, which yielded `picture`.
    void add(const Picture& picture);
    // The last step was taken back.
    void removeLast();
    void clear();

    const QList<TraceRow>& rows() const { return played; }

private:
    QList<TraceRow> played;
};
