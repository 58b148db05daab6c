// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignColors.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

// What a control shows, read off the widget.
inline QColor background(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

inline QColor fontColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// The listing line on yellow in a window, 0 when none.
inline int yellowLine(const QWidget& window)
{
    return lineOnYellow(
        [&](int line) { return background(window.findChild<QLabel*>(QStringLiteral("code%1").arg(line))); });
}

// A box as caption and background code: "3Y" yellow, "5O" light orange, "?!i" info colour.
inline QString boxCode(const QLabel* label)
{
    const QColor color = background(label);
    const QString code = color == Color::yellow        ? QStringLiteral("Y")
                         : color == Color::lightOrange ? QStringLiteral("O")
                         : color == Color::infoBk()    ? QStringLiteral("i")
                                                       : color.name();
    return label->text() + code;
}
