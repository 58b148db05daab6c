// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The window's colours.
namespace Color {
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor maroon{0x80, 0x00, 0x00};
inline const QColor silver{0xC0, 0xC0, 0xC0};
inline const QColor cream{0xFF, 0xFB, 0xF0};
inline const QColor lightOrange{0xFF, 0xC2, 0x80};
// The desktop's colours, which the program takes from the application palette.
inline QColor infoBk()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::ToolTipBase);
}
inline QColor btnFace()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}
inline QColor btnHighlight()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Light);
}
inline QColor btnShadow()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
}
inline QColor windowText()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}
} // namespace Color

// The listing line on yellow among lines 1 to 17, given each line's background; 0 when
// none, -1 when more than one.
template <typename BackgroundOf> int lineOnYellow(BackgroundOf backgroundOf)
{
    int found = 0;
    for (int line = 1; line <= 17; ++line) {
        if (QColor(backgroundOf(line)).rgb() == Color::yellow.rgb())
            found = found ? -1 : line;
    }
    return found;
}
