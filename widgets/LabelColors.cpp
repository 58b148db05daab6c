// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelColors.h"

#include <QPalette>
#include <QWidget>

namespace {
// Changes one role in a copy of the widget's palette and sets the copy, so the other roles keep
// their colours; both setters go through here.
void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}
} // namespace

void setBackground(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    setRole(widget, QPalette::Window, color);
}

void setFontColor(QWidget* widget, const QColor& color)
{
    setRole(widget, QPalette::WindowText, color);
}
