// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>

// An array indexed from Low to High, as the visualised program numbers its elements,
// so code can say m[x] for the x the learner sees.
template <typename T, int Low, int High> class PascalArray
{
public:
    T& operator[](int index)
    {
        assert(index >= Low && index <= High);
        return items[index - Low];
    }
    const T& operator[](int index) const
    {
        assert(index >= Low && index <= High);
        return items[index - Low];
    }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool operator==(const PascalArray&) const = default;

private:
    std::array<T, High - Low + 1> items{};
};
