// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"
#include "MainWindow.h"
#include "Zoom.h"
#include "ZoomedControls.h"

#include <QScreen>
#include <algorithm>
#include <iterator>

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
    const QPoint centre = geometry().center();
    zoomedControls->zoom(percent);
    setFixedSize(Zoom::scaled(Layout::client, percent));
    const QRect available = QWidget::screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    QPoint corner = centre - QPoint(width() / 2, height() / 2) - (geometry().topLeft() - pos());
    corner.setX(std::clamp(corner.x(), available.left(),
                           std::max(available.left(), available.right() + 1 - frame.width())));
    corner.setY(std::clamp(corner.y(), available.top(),
                           std::max(available.top(), available.bottom() + 1 - frame.height())));
    move(corner);
}
