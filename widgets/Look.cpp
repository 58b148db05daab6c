// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace {
const QString tahomaFamily = QStringLiteral("Tahoma");

// Wine's metric-compatible Tahoma (Debian's fonts-wine) lies outside fontconfig's
// folders. Only the regular face is registered: Wine's bold file carries bold strokes
// only in its bitmaps up to 16 px, its outlines being regular strokes on wider
// advances, so at the program's bold sizes it would draw thin text that overflows
// the listing. Without it Qt emboldens the regular outlines.
#ifdef Q_OS_WIN
// Windows has Tahoma. Under Wine, whose prefix may lack it, the Linux folders are drive Z:.
const QString wineTahoma = QStringLiteral("Z:/usr/share/wine/fonts/tahoma.ttf");
// Narrow enough that every listing line and caption fits its label, as Tahoma does;
// part of Windows since Vista.
const QString fallbackFamily = QStringLiteral("Calibri");
#else
const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
const QString fallbackFamily = QStringLiteral("DejaVu Sans Condensed");
#endif

// The light scheme the window is drawn in, whatever the desktop's. Its fixed colours
// (the listing's white, the screen's cream, the boxes' yellow) carry black text and sit
// on a light face; a dark desktop scheme would put light text on the cream and sink
// the embossed captions into a dark face. These are Fusion's light colours.
QPalette lightPalette()
{
    const QColor face(0xEF, 0xEF, 0xEF);
    const QColor dark(0x9F, 0x9F, 0x9F);
    QPalette palette(Qt::black, face, Qt::white, dark, QColor(0xB8, 0xB8, 0xB8), Qt::black, Qt::white,
                     Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::black);
    const QColor disabledText(0xBE, 0xBE, 0xBE);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xB1, 0xB1, 0xB1));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return palette;
}

void registerTahoma()
{
    if (!QFontDatabase::hasFamily(tahomaFamily))
        QFontDatabase::addApplicationFont(wineTahoma);
    // Consulted only while no Tahoma can be had.
    QFont::insertSubstitution(tahomaFamily, fallbackFamily);
}
} // namespace

void setUpLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(lightPalette());
    registerTahoma();
}

QFont tahoma(int pixelSize, bool bold)
{
    QFont font(tahomaFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
