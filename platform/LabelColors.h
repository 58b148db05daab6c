#pragma once

#include <QColor>

class QWidget;

// A label's background and font colour as the window shows them. Setting a colour
// also makes the background painted, which QLabel does not do by default.
void setBackground(QWidget* widget, const QColor& color);
void setFontColor(QWidget* widget, const QColor& color);
QColor background(const QWidget* widget);
QColor fontColor(const QWidget* widget);
