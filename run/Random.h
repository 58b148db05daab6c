// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// A source of the visualised program's random numbers: each call draws an integer from
// 0 to range - 1. Tests pass one that draws values they chose.
using RandomDraw = std::function<int(int range)>;

// Uniformly distributed draws from one generator, seeded once from a clock.
RandomDraw clockSeededRandom();
