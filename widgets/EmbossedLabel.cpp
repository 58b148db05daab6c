// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbossedLabel.h"

#include "Colors.h"

#include <QPainter>

// Leaves an enabled label to QLabel and paints a disabled one itself.
EmbossedLabel::EmbossedLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void EmbossedLabel::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    // The highlight goes first, so that the unshifted shadow covers it where the two overlap.
    painter.setPen(clBtnHighlight());
    painter.drawText(area.translated(1, 1), int(alignment()), text());
    painter.setPen(clBtnShadow());
    painter.drawText(area, int(alignment()), text());
}
