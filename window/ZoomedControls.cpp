// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomedControls.h"

#include "Zoom.h"
#include "widgets/PictureButton.h"
#include "widgets/WindowsMetrics.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {
int scaledLength(int length, int percent)
{
    return int(std::lround(length * Zoom::factor(percent)));
}

QFont scaledFont(QFont font, int percent)
{
    // The font must be sized in pixels; one sized in points reports -1 here.
    font.setPixelSize(scaledLength(font.pixelSize(), percent));
    return font;
}
} // namespace

ZoomedControls::ZoomedControls(QWidget* window)
{
    // The window comes first with a null place, so zooming changes its font but leaves its
    // geometry to the caller.
    controls.push_back({window, {}, window->font(), true, 0, {}});
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        record(child);
}

void ZoomedControls::record(QWidget* widget)
{
    const auto* frame = qobject_cast<QFrame*>(widget);
    const auto* button = qobject_cast<PictureButton*>(widget);
    // Places are relative to the parent, so each nesting level scales by itself. A font not set on
    // the widget itself is inherited and follows its parent's.
    controls.push_back({widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont),
                        frame && frame->frameShape() == QFrame::Panel ? frame->lineWidth() : 0,
                        button ? button->iconSize() : QSize()});
    if (qobject_cast<QAbstractScrollArea*>(widget))
        return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        record(child);
}

void ZoomedControls::zoom(int percent) const
{
    // Each zoom starts from the recorded 100% values, so rounding never builds up and returning to
    // 100% restores them exactly.
    for (const Control& control : controls)
        zoom(control, percent);
}

void ZoomedControls::zoom(const Control& control, int percent) const
{
    if (control.place.isValid())
        control.widget->setGeometry(Zoom::scaled(control.place, percent));
    if (control.ownFont) {
        const QFont font = scaledFont(control.font, percent);
        if (auto* label = qobject_cast<QLabel*>(control.widget))
            setFontPlacedByWindowsAscent(label, font);
        else
            control.widget->setFont(font);
    }
    // A bevel above 0 was recorded only for a QFrame, which the cast relies on; the minimum of 1
    // keeps it from vanishing.
    if (control.bevel > 0)
        static_cast<QFrame*>(control.widget)->setLineWidth(std::max(1, scaledLength(control.bevel, percent)));
    // Only a PictureButton can have a valid picture size, since the others were recorded with
    // QSize(), which is invalid.
    if (control.picture.isValid())
        static_cast<PictureButton*>(control.widget)
            ->setPictureSize(Zoom::scaled(control.picture, percent).width());
}
