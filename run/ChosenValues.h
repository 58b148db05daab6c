// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Picture.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The five values a teacher chooses for the array, drawn by every run in place of random
// ones, so that a lesson can show the case it is about.
class ChosenValues
{
public:
    // What line 8's random(4)+2 can give each cell.
    static constexpr int lowest = 2;
    static constexpr int highest = 5;

    // Five digits from 2 to 5 joined by commas, nothing else ("2,3,4,5,2"), or none.
    static std::optional<ChosenValues> read(const QString& text);

    // The cells' values, M[1] first.
    QList<int> values() const { return cells; }
    // What random(4) draws for each cell, in order, to give it its value.
    QList<int> draws() const;

private:
    explicit ChosenValues(QList<int> values) : cells(std::move(values)) {}

    QList<int> cells;
};
