// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QWidget;

// A label's background and font colour as the window shows them. Setting a colour
// also makes the background painted, which QLabel does not do by default.
//
// A colour that means something comes with its meaning in words, which screen readers
// read as the label's description: the background's meaning, then the font's.
void setBackground(QWidget* widget, const QColor& color, const QString& meaning = {});
void setFontColor(QWidget* widget, const QColor& color, const QString& meaning = {});
QColor background(const QWidget* widget);
QColor fontColor(const QWidget* widget);
