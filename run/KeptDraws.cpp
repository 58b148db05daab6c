// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptDraws.h"

#include <cassert>
#include <utility>

KeptDraws::KeptDraws(RandomDraw draw) : source(std::move(draw)) {}

void KeptDraws::forget()
{
    kept.clear();
    position = 0;
}

int KeptDraws::draw(int range)
{
    // The source is asked only when no kept draw is left to replay; a replayed value ignores
    // `range`.
    if (position == kept.size())
        kept << source(range);
    return kept[position++];
}

void KeptDraws::rewind(int count)
{
    assert(count >= 0 && count <= position);
    // The draws past `count` stay for replay.
    position = count;
}
