// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptDraws.h"

#include <cassert>
#include <utility>

KeptDraws::KeptDraws(RandomDraw draw) : source(std::move(draw)) {}

void KeptDraws::choose(const std::optional<ChosenValues>& values)
{
    chosen = values ? values->draws() : QList<int>();
}

void KeptDraws::forget()
{
    kept = chosen;
    position = 0;
}

int KeptDraws::draw(int range)
{
    // `position` never passes the end of `kept`, so equality means the kept draws are used up. A
    // kept draw is returned as it is, whatever `range` asks.
    if (position == kept.size())
        kept << source(range);
    return kept[position++];
}

void KeptDraws::rewind(int count)
{
    assert(count >= 0 && count <= position);
    position = count;
}
