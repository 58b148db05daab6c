// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChosenValues.h"

#include <QStringList>

// Only ASCII digits: a teacher's value is one of four, and a laxer reading (spaces, signs,
// leading zeros, other scripts' digits) would only make a typing slip harder to see.
std::optional<ChosenValues> ChosenValues::read(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() != Cells)
        return std::nullopt;
    QList<int> values;
    for (const QString& piece : pieces) {
        if (piece.size() != 1 || piece[0] < QLatin1Char('0' + lowest) ||
            piece[0] > QLatin1Char('0' + highest))
            return std::nullopt;
        values << piece[0].unicode() - '0';
    }
    return ChosenValues(values);
}

QList<int> ChosenValues::draws() const
{
    QList<int> drawn;
    for (int value : cells)
        drawn << value - lowest;
    return drawn;
}
