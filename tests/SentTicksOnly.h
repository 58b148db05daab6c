// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/StepTimer.h"

#include <QTimer>
#include <QWidget>

// For suites that send the window's ticks themselves: the timer still runs (it is on
// while a run is automatic), but a tick of its own never plays a step. One falls due
// whenever a loaded machine takes a second between two commands, and a key pressed as a
// keyboard does lets it through (the key's events are processed with all that is due).
inline void playSentTicksOnly(QWidget& window)
{
    auto* timer = window.findChild<StepTimer*>(QStringLiteral("Timer1"));
    auto* ownTicks = timer ? timer->findChild<QTimer*>() : nullptr;
    if (!ownTicks)
        qFatal("the window has no step timer to hold");
    ownTicks->blockSignals(true);
}
