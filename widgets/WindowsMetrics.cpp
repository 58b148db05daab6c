// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsMetrics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QRawFont>
#include <QtEndian>
#include <cmath>

namespace {
// Offsets into the OS/2 table, the same in every version of it.
constexpr int usWinAscentOffset = 74;
constexpr int usWinDescentOffset = 76;

// A metric of the OS/2 table in pixels; Qt's own figure where the font has no such table.
qreal os2Metric(const QFont& font, int offset, qreal qtFigure)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < offset + 2 || raw.unitsPerEm() <= 0)
        return qtFigure;
    return qFromBigEndian<quint16>(os2.constData() + offset) * raw.pixelSize() / raw.unitsPerEm();
}

// Qt draws a bold that the font has no face for by emboldening the regular face, and
// FreeType raises every glyph's top by a 24th of the size as it does. A real bold face,
// as Windows has for Tahoma, keeps the regular face's heights; so the text goes down as much.
qreal syntheticBoldRise(const QFont& font)
{
    const bool synthetic =
        font.bold() && !QFontInfo(font).styleName().contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    return synthetic ? QFontInfo(font).pixelSize() / 24.0 : 0;
}
} // namespace

qreal windowsAscent(const QFont& font)
{
    return os2Metric(font, usWinAscentOffset, QFontMetricsF(font).ascent());
}

qreal windowsDescent(const QFont& font)
{
    return os2Metric(font, usWinDescentOffset, QFontMetricsF(font).descent());
}

void setFontPlacedByWindowsAscent(QLabel* label, const QFont& font)
{
    label->setFont(font);
    const int shift =
        int(std::lround(windowsAscent(font) + syntheticBoldRise(font))) - QFontMetrics(font).ascent();
    label->setContentsMargins(0, shift, 0, 0);
}
