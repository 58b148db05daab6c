/*
 * Paints a raised border just inside the widget's own rectangle; the shaded lines come last, so
 * the top-right and bottom-left corners end up shaded.
 */
#include "TPanel.h"

#include "Colors.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect edge = rect();
    painter.setPen(clBtnHighlight());
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(clBtnShadow());
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
}
