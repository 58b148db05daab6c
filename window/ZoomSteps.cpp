// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomSteps.h"

#include "run/NamedSteps.h"

#include <cmath>

namespace ZoomSteps {
// Reads and lists the zoom steps through NamedSteps and scales lengths, sizes and rectangles by a
// percentage, rounding each to whole pixels.
std::optional<int> stepNamed(const QString& text)
{
    return NamedSteps::stepNamed(
        steps, text, [](const QString& typed, bool* number) { return typed.toInt(number); },
        [](int step) { return step; });
}

QString stepList(const QString& orWord)
{
    const auto name = [](int step) { return QString::number(step); };
    return NamedSteps::stepList(steps, name, orWord);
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
    // Both edges are rounded, not the width, so that neighbours still touch: at 150% left 3 and
    // width 3 give edges 5 and 9, width 4, where rounding the width alone would give 5.
    const QPoint topLeft(scaled(place.left(), percent), scaled(place.top(), percent));
    const QPoint end(scaled(place.left() + place.width(), percent),
                     scaled(place.top() + place.height(), percent));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}
} // namespace ZoomSteps
