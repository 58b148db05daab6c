// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace {
std::mt19937& generator()
{
    // Built on first use with the default seed, so the sequence is the same in each run unless
    // Randomize is called first.
    static std::mt19937 engine;
    return engine;
}

std::deque<int>& suppliedValues()
{
    static std::deque<int> values;
    return values;
}
} // namespace

void Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::mt19937::result_type>(ticks));
}

int Random(int range)
{
    // Supplied values are returned unchanged, without a look at range.
    if (!suppliedValues().empty()) {
        const int value = suppliedValues().front();
        suppliedValues().pop_front();
        return value;
    }
    return std::uniform_int_distribution<int>(0, range - 1)(generator());
}

void SupplyRandomValues(const QList<int>& values)
{
    // An empty list returns Random to the generator.
    suppliedValues().assign(values.begin(), values.end());
}
