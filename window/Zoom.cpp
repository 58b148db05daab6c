// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include "Layout.h"
#include "WindowFrame.h"
#include "ZoomSteps.h"
#include "widgets/ImageButton.h"
#include "widgets/WindowsMetrics.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace {
// The top-left corner that puts `frame` within `area` with the least move; its top-left
// corner where it is larger.
QPoint keptWithin(const QRect& frame, const QRect& area)
{
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {axis(frame.left(), frame.width(), area.left(), area.width()),
            axis(frame.top(), frame.height(), area.top(), area.height())};
}

// The window's fonts are set in pixels; the desktop's, which tooltips use, in points.
QFont scaledFont(QFont font, int percent)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(ZoomSteps::scaled(font.pixelSize(), percent));
    else
        font.setPointSizeF(font.pointSizeF() * ZoomSteps::factor(percent));
    return font;
}

// Tooltips' font is the application's, one for every window: it is read once, before
// any zoom has changed it.
const QFont& normalToolTipFont()
{
    static const QFont normal = QToolTip::font();
    return normal;
}
} // namespace

Zoom::Zoom(QWidget* zoomed) : window(zoomed), shownAt(ZoomSteps::normal)
{
    // A window opens at 100%, its tooltips too.
    QToolTip::setFont(normalToolTipFont());
    controls.push_back({window, {}, window->font(), true, 0, {}});
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        record(child);
    centreOnDesktop();
}

// The insides of scroll areas follow their area.
void Zoom::record(QWidget* widget)
{
    const auto* frame = qobject_cast<QFrame*>(widget);
    const auto* button = qobject_cast<ImageButton*>(widget);
    controls.push_back({widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont),
                        frame && frame->frameShape() == QFrame::Panel ? frame->lineWidth() : 0,
                        button ? button->iconSize() : QSize()});
    if (qobject_cast<QAbstractScrollArea*>(widget))
        return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        record(child);
}

void Zoom::startAt(int asked)
{
    for (auto step = std::rbegin(ZoomSteps::steps); step != std::rend(ZoomSteps::steps); ++step) {
        if (*step <= asked && (*step == ZoomSteps::normal || fits(*step)))
            return zoomTo(*step);
    }
}

void Zoom::zoomIn()
{
    for (int step : ZoomSteps::steps) {
        if (step > shownAt && fits(step))
            return zoomTo(step);
    }
}

void Zoom::zoomOut()
{
    for (auto step = std::rbegin(ZoomSteps::steps); step != std::rend(ZoomSteps::steps); ++step) {
        if (*step < shownAt)
            return zoomTo(*step);
    }
}

void Zoom::zoomBack()
{
    zoomTo(ZoomSteps::normal);
}

// The window with its frame within the screen's area left by panels and docks.
bool Zoom::fits(int step) const
{
    const QSize needed = ZoomSteps::scaled(Layout::client, step).grownBy(windowFrame(window));
    const QSize available = window->screen()->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

// The window keeps its centre, moved the least that keeps its frame on the screen; the
// run goes on undisturbed.
void Zoom::zoomTo(int step)
{
    if (step == shownAt)
        return;
    shownAt = step;
    const QPoint centre = window->geometry().center();
    for (const Control& control : controls)
        rescale(control);
    QToolTip::setFont(scaledFont(normalToolTipFont(), shownAt));
    window->setFixedSize(ZoomSteps::scaled(Layout::client, shownAt));
    QRect inner({}, window->size());
    inner.moveCenter(centre);
    const QRect outer = inner.marginsAdded(windowFrame(window));
    inner.translate(keptWithin(outer, window->screen()->availableGeometry()) - outer.topLeft());
    placeInside(inner);
}

void Zoom::rescale(const Control& control) const
{
    if (control.place.isValid())
        control.widget->setGeometry(ZoomSteps::scaled(control.place, shownAt));
    if (control.ownFont) {
        const QFont font = scaledFont(control.font, shownAt);
        if (auto* label = qobject_cast<QLabel*>(control.widget))
            setFontPlacedByWindowsAscent(label, font);
        else
            control.widget->setFont(font);
    }
    if (control.bevel > 0)
        static_cast<QFrame*>(control.widget)
            ->setLineWidth(std::max(1, ZoomSteps::scaled(control.bevel, shownAt)));
    if (control.image.isValid())
        static_cast<ImageButton*>(control.widget)
            ->setImageSize(ZoomSteps::scaled(control.image, shownAt).width());
}

// The window's inside centred on the whole desktop, its frame kept from going off the
// desktop's top-left corner: on a desktop smaller than the window its title bar stays
// there to be taken (a window manager that places the inside where it is asked, as
// openbox does, would otherwise put the title bar above the screen).
void Zoom::centreOnDesktop()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QPoint corner = desktop.topLeft() + QPoint((desktop.width() - window->width()) / 2,
                                                     (desktop.height() - window->height()) / 2);
    placeInside({QPoint(std::max(corner.x(), desktop.left() + windowFrame(window).left()),
                        std::max(corner.y(), desktop.top() + windowFrame(window).top())),
                 window->size()});
}

// Places the window's inside, as the fit test and the centring count it; the window
// manager puts its frame round it (QWidget::move() would place the frame's corner).
void Zoom::placeInside(const QRect& inside)
{
    window->setGeometry(inside);
}
