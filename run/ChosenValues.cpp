// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChosenValues.h"

#include <QStringList>
#include <algorithm>

// Only ASCII digits: a teacher's value is one of four, and a laxer reading (spaces, signs,
// leading zeros, other scripts' digits) would only make a typing slip harder to see.
std::optional<ChosenValues> ChosenValues::read(const QString& text)
{
    QList<int> values;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        if (piece.size() != 1 || piece[0] < QLatin1Char('0') || piece[0] > QLatin1Char('9'))
            return std::nullopt;
        values << piece[0].unicode() - '0';
    }
    return of(values);
}

std::optional<ChosenValues> ChosenValues::of(const QList<int>& values)
{
    const bool inRange = std::all_of(values.begin(), values.end(),
                                     [](int value) { return value >= lowest && value <= highest; });
    if (values.size() != Cells || !inRange)
        return std::nullopt;
    return ChosenValues(values);
}

std::optional<ChosenValues> ChosenValues::fromDraws(const QList<int>& drawn)
{
    QList<int> values;
    for (int draw : drawn)
        values << draw + lowest;
    return of(values);
}

QList<int> ChosenValues::draws() const
{
    QList<int> drawn;
    for (int value : cells)
        drawn << value - lowest;
    return drawn;
}

QString ChosenValues::named() const
{
    QStringList named;
    for (int value : cells)
        named << QString::number(value);
    return QStringLiteral("значения ") + named.join(QStringLiteral(", "));
}

QString drawnByNewRuns(const std::optional<ChosenValues>& chosen)
{
    return QStringLiteral("Новые запуски берут ") +
           (chosen ? chosen->named() : QStringLiteral("случайные значения"));
}
