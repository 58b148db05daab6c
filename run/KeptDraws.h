// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChosenValues.h"
#include "Random.h"

#include <QList>
#include <optional>

// The random draws of one run, kept so that a step taken back and played again draws
// the same values: after a rewind, the next draws repeat the kept ones before new ones
// are drawn.
class KeptDraws
{
public:
    explicit KeptDraws(RandomDraw source);

    // The values each run from the next one on draws in place of the source's, or none for
    // the source's again. The run going on keeps what it draws.
    void choose(const std::optional<ChosenValues>& values);
    // Drops the kept draws, for a new run, which starts with the chosen values' draws.
    void forget();
    int draw(int range);
    // How many draws the run has used so far.
    int used() const { return position; }
    // Back to when the run had used `count` draws.
    void rewind(int count);

private:
    RandomDraw source;
    QList<int> chosen;
    QList<int> kept;
    int position = 0;
};
