// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"
#include "MainWindow.h"
#include "Zoom.h"
#include "ZoomedControls.h"

#include <QScreen>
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
} // namespace

// The step nearest `percent` from below that fits the screen; 100% always.
void MainWindow::startZoomed(int percent)
{
    for (auto step = std::rbegin(Zoom::steps); step != std::rend(Zoom::steps); ++step) {
        if (*step <= percent && (*step == Zoom::normal || fits(*step)))
            return zoomTo(*step);
    }
}

// Steps that would not fit the screen are passed over.
void MainWindow::zoomIn()
{
    for (int step : Zoom::steps) {
        if (step > zoomPercent && fits(step))
            return zoomTo(step);
    }
}

void MainWindow::zoomOut()
{
    for (auto step = std::rbegin(Zoom::steps); step != std::rend(Zoom::steps); ++step) {
        if (*step < zoomPercent)
            return zoomTo(*step);
    }
}

void MainWindow::zoomBack()
{
    zoomTo(Zoom::normal);
}

// The window with its title bar within the screen's area left by panels and docks.
bool MainWindow::fits(int percent) const
{
    const QSize frame = frameGeometry().size() - size();
    const QSize needed = Zoom::scaled(Layout::client, percent) + frame;
    const QSize available = QWidget::screen()->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

// The window keeps its centre where the screen allows; the run goes on undisturbed.
void MainWindow::zoomTo(int percent)
{
    if (percent == zoomPercent)
        return;
    zoomPercent = percent;
    const QPoint centre = frameGeometry().center();
    zoomedControls->zoom(percent);
    setFixedSize(Zoom::scaled(Layout::client, percent));
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    move(keptWithin(frame, QWidget::screen()->availableGeometry()));
}
