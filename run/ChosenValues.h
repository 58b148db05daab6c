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
    // Five values from 2 to 5, M[1] first, or none.
    static std::optional<ChosenValues> of(const QList<int>& values);
    // The values five draws of random(4) give, or none for other than five.
    static std::optional<ChosenValues> fromDraws(const QList<int>& draws);

    // The cells' values, M[1] first.
    QList<int> values() const { return cells; }
    // As the window and a screen reader name them: "значения 4, 4, 4, 4, 4".
    QString named() const;
    // What random(4) draws for each cell, in order, to give it its value.
    QList<int> draws() const;

    bool operator==(const ChosenValues&) const = default;

private:
    explicit ChosenValues(QList<int> values) : cells(std::move(values)) {}

    QList<int> cells;
};

// What every run from the next one on draws, as the window shows it and a screen reader
// hears it, with no colon for it to name: "Новые запуски берут значения 4, 4, 4, 4, 4".
QString drawnByNewRuns(const std::optional<ChosenValues>& chosen);
