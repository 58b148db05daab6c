// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignColors.h"
#include "PictureText.h"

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

// The listing and the boxes of a window as text: the design's colours by name, any other
// colour by its value.
inline PictureText pictureText(const QWidget& window)
{
    const auto name = [](const QColor& color) {
        const std::pair<QColor, const char*> named[] = {{Color::black, "black"},
                                                        {Color::blue, "blue"},
                                                        {Color::green, "green"},
                                                        {Color::maroon, "maroon"}};
        for (const auto& [known, called] : named) {
            if (color == known)
                return QString::fromLatin1(called);
        }
        return color.name();
    };
    const auto label = [&](const QString& objectName) { return window.findChild<QLabel*>(objectName); };
    PictureText shown;
    shown.yellowLine = yellowLine(window);
    for (int line = 1; line <= PictureText::lines; ++line) {
        const QString code = QStringLiteral("code%1").arg(line);
        shown.inks[line - 1] = name(fontColor(label(code)));
        if (const QColor color = background(label(code)); color != Color::yellow && color != Color::white)
            shown.oddities << code + QStringLiteral(" on ") + color.name();
    }
    const QString boxes[] = {"m1", "m2", "m3", "m4", "m5", "xx", "lMax"};
    for (int i = 0; i < 7; ++i) {
        const QLabel* box = label(boxes[i]);
        const QColor color = background(box);
        shown.boxes[i] =
            box->text() + (color == Color::yellow        ? QStringLiteral("Y")
                           : color == Color::lightOrange ? QStringLiteral("O")
                           : color == Color::infoBk()    ? QStringLiteral("i")
                                                      : QLatin1Char('(') + color.name() + QLatin1Char(')'));
        // The digits are maroon on every background.
        if (fontColor(box) != Color::maroon)
            shown.oddities << boxes[i] + QStringLiteral(" in ") + name(fontColor(box));
    }
    return shown;
}
