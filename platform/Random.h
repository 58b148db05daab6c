// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The program's random numbers: one generator, seeded once from a clock.
void Randomize();

// A uniformly distributed integer from 0 to range - 1.
int Random(int range);

// Makes the next calls of Random return these values, in order, before the generator
// is used again; values supplied earlier and not yet drawn are dropped. Lets a test
// play a run with known values.
void SupplyRandomValues(const QList<int>& values);
