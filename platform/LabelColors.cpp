// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelColors.h"

#include <QPalette>
#include <QWidget>

namespace {
const char* const backgroundMeaning = "backgroundMeaning";
const char* const fontMeaning = "fontMeaning";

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

// Screen readers are told of every change of a description, so only real changes are made.
void setMeaning(QWidget* widget, const char* part, const QString& meaning)
{
    if (widget->property(part).toString() == meaning)
        return;
    widget->setProperty(part, meaning);
    QStringList parts;
    for (const char* each : {backgroundMeaning, fontMeaning}) {
        const QString text = widget->property(each).toString();
        if (!text.isEmpty())
            parts << text;
    }
    widget->setAccessibleDescription(parts.join(QStringLiteral("; ")));
}
} // namespace

void setBackground(QWidget* widget, const QColor& color, const QString& meaning)
{
    widget->setAutoFillBackground(true);
    setRole(widget, QPalette::Window, color);
    setMeaning(widget, backgroundMeaning, meaning);
}

void setFontColor(QWidget* widget, const QColor& color, const QString& meaning)
{
    setRole(widget, QPalette::WindowText, color);
    setMeaning(widget, fontMeaning, meaning);
}

QColor background(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor fontColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}
