// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomSteps.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace ZoomSteps {
std::optional<int> stepNamed(const QString& text)
{
    bool number = false;
    const int percent = text.toInt(&number);
    if (!number || std::find(std::begin(steps), std::end(steps), percent) == std::end(steps))
        return std::nullopt;
    return percent;
}

QString stepList(const QString& orWord)
{
    QStringList names;
    for (int step : steps)
        names << QString::number(step);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + orWord + last;
}

qreal factor(int percent)
{
    return percent / qreal(normal);
}

int scaled(int length, int percent)
{
    return int(std::lround(length * factor(percent)));
}

QSize scaled(QSize size, int percent)
{
    return {scaled(size.width(), percent), scaled(size.height(), percent)};
}

QRect scaled(const QRect& place, int percent)
{
    const QPoint topLeft(scaled(place.left(), percent), scaled(place.top(), percent));
    const QPoint end(scaled(place.left() + place.width(), percent),
                     scaled(place.top() + place.height(), percent));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}
} // namespace ZoomSteps
