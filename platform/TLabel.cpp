/*
 * Paints a label from a cached QStaticText, which is laid out again only when text or font differs
 * from the last paint.
 */
#include "TLabel.h"

#include <QPainter>

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
}

void TLabel::paintEvent(QPaintEvent*)
{
    if (laidOutText != text() || laidOutFont != font()) {
        layout.setText(text());
        // Prepared with the same font the painter uses; with another, drawStaticText would have to
        // lay the text out again.
        layout.prepare(QTransform(), font());
        laidOutText = text();
        laidOutFont = font();
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    const qreal left = alignment().testFlag(Qt::AlignHCenter)
                           ? area.left() + (area.width() - layout.size().width()) / 2
                           : area.left();
    painter.drawStaticText(QPointF(left, area.top()), layout);
}
