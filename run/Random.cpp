// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>
#include <random>

RandomDraw clockSeededRandom()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The generator lives in the function object and advances with each call; a copy would
    // continue separately from the same state.
    return [generator = std::mt19937(static_cast<std::mt19937::result_type>(ticks))](int range) mutable {
        return std::uniform_int_distribution<int>(0, range - 1)(generator);
    };
}
