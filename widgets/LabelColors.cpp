// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelColors.h"

#include <QPalette>
#include <QWidget>

namespace {
// Steps repaint the same colours again and again; leaving an unchanged palette alone
// spares the widget a style update and a repaint.
void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    if (palette.isBrushSet(QPalette::Active, role) && palette.color(role) == color)
        return;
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
