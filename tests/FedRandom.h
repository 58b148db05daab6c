// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/Random.h"

#include <QList>
#include <deque>

// Random draws a test chooses: the cell values it feeds, in order, then cells of 2.
class FedRandom
{
public:
    // The cells (2 to 5) the next draws of random(4)+2 produce; values fed earlier and
    // not yet drawn are dropped.
    void feedCells(const QList<int>& cells)
    {
        draws.clear();
        for (int cell : cells)
            draws.push_back(cell - 2);
    }

    // Draws from this feed, which must outlive them.
    RandomDraw draw()
    {
        return [this](int) {
            if (draws.empty())
                return 0;
            const int value = draws.front();
            draws.pop_front();
            return value;
        };
    }

private:
    std::deque<int> draws;
};
