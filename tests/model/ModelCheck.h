// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"
#include "View.h"

#include <QList>
#include <chrono>
#include <optional>

// Plays a sequence of events on a fresh window and on the reference model, comparing
// the two views after every event.
struct Disagreement
{
    qsizetype event; // index of the event after which the views differ
    View expected;
    View actual;
};

struct Sequence
{
    QList<Event> events;
    QList<int> values; // cell values the runs draw, in order
};

Sequence randomSequence(quint32 seed, int length);
std::optional<Disagreement> check(const Sequence& sequence);

// A shorter sequence that still disagrees: events are dropped while the disagreement
// stays, for at most the budget, so that a disagreement is reported well before the test
// framework's five-minute watchdog ends the suite with no word of it.
constexpr std::chrono::seconds shorteningBudget{60};
Sequence shortestDisagreeing(Sequence sequence);

QString describe(const Sequence& sequence);
