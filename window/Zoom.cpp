// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
int scaledEdge(int edge, int percent)
{
    return int(std::lround(edge * Zoom::factor(percent)));
}
} // namespace

namespace Zoom {
std::optional<int> stepNamed(const QString& text)
{
    bool number = false;
    const int percent = text.toInt(&number);
    if (!number || std::find(std::begin(steps), std::end(steps), percent) == std::end(steps))
        return std::nullopt;
    return percent;
}

QString stepList()
{
    QStringList names;
    for (int step : steps)
        names << QString::number(step);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

qreal factor(int percent)
{
    return percent / qreal(normal);
}

QSize scaled(QSize size, int percent)
{
    return {scaledEdge(size.width(), percent), scaledEdge(size.height(), percent)};
}

QRect scaled(const QRect& place, int percent)
{
    const QPoint topLeft(scaledEdge(place.left(), percent), scaledEdge(place.top(), percent));
    const QPoint end(scaledEdge(place.left() + place.width(), percent),
                     scaledEdge(place.top() + place.height(), percent));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}
} // namespace Zoom
