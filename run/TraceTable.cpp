// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceTable.h"

void TraceTable::add(const Picture& picture)
{
    // Numbering from the current size gives a step replayed after removeLast() its old number.
    played << TraceRow::after(int(played.size()) + 1, picture);
}

void TraceTable::removeLast()
{
    played.removeLast();
}

void TraceTable::clear()
{
    played.clear();
}
