// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepTimer.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds defaultInterval = 1000ms;
}

StepTimer::StepTimer(QObject* parent) : QObject(parent), systemTimer(this), stepInterval(defaultInterval)
{
    // A coarse timer may fire up to 5% early; the pace must never be early.
    systemTimer.setTimerType(Qt::PreciseTimer);
    connect(&systemTimer, &QTimer::timeout, this, &StepTimer::tick);
}

void StepTimer::setEnabled(bool enabled)
{
    if (enabled == this->enabled())
        return;
    if (enabled) {
        systemTimer.start(stepInterval);
        waited.start();
    } else {
        systemTimer.stop();
    }
}

// By the clock the step is checked against (the system's timer may count otherwise): the
// wait under way ends that long after it began, however it was moved or resumed. The
// elapsed time is rounded down, so what is left is never too little.
std::chrono::milliseconds StepTimer::remaining() const
{
    if (!enabled())
        return -1ms;
    return std::max(stepInterval - std::chrono::milliseconds(waited.elapsed()), 0ms);
}

// The moved wait never ends early; a wait whose new end has passed ends at once, with one
// tick.
void StepTimer::setInterval(std::chrono::milliseconds interval)
{
    stepInterval = interval;
    if (enabled())
        systemTimer.start(remaining());
}

// The system's timer counts in its own ticks: on Windows it may end a wait a fraction
// of a millisecond before this clock says the interval has passed (under Wine 999 ms
// for 1000). What is left is waited out, so that a step is never early. Every wait after
// a step is the interval, whatever the last one was (a moved wait is a one-off).
void StepTimer::tick()
{
    if (const auto left = remaining(); left > 0ms) {
        systemTimer.start(left);
        return;
    }
    systemTimer.start(stepInterval);
    waited.start();
    emit timeout();
}
