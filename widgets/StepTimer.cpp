// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepTimer.h"

namespace {
constexpr int defaultInterval = 1000; // ms
}

StepTimer::StepTimer(QObject* parent) : QObject(parent)
{
    // A coarse timer may fire up to 5% early; the pace must never be early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(defaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &StepTimer::timeout);
}

void StepTimer::setEnabled(bool enabled)
{
    if (enabled == this->enabled())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}
