// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "widgets/Announcement.h"
#include "widgets/StepTimer.h"

// A click, a key or a tick: the run takes the command, then the window shows the result
// and tells screen readers what the step did.
void MainWindow::perform(Command command)
{
    if (const std::optional<Picture> picture = (run.*command)()) {
        draw(*picture);
        announce(this, picture->announcement);
    }
    drawRunState();
}

// The timer is one-shot: drawing the run's state after the step re-arms it, so the
// pace runs from the end of a step.
void MainWindow::stepOnTick()
{
    stepTimer->setEnabled(false);
    perform(&Run::tick);
}
