// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

// How many pixels of `area` are of the wanted kind.
inline int pixelsOf(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixelColor(x, y));
    }
    return count;
}

inline int pixelsOf(const QImage& image, const QColor& color)
{
    return pixelsOf(image, image.rect(), [&](QColor c) { return c.rgb() == color.rgb(); });
}

// The dark grey of the buttons' images.
inline bool darkGrey(QColor color)
{
    return color.red() == color.green() && color.green() == color.blue() && color.red() < 0x80;
}
