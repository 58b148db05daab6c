// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelCheck.h"

#include "FedRandom.h"
#include "SentTicksOnly.h"
#include "Surroundings.h"
#include "TraceOpenWhenAsked.h"
#include "WindowModel.h"
#include "window/MainWindow.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>

// Makes random sequences of events, plays them on the window and on its model, and cuts a
// disagreeing one down to a short, readable report. A sequence carries its own cell values, and
// each check starts with a new window, a new model and an emptied clipboard, so
// shortestDisagreeing can replay candidates one after another.
Sequence randomSequence(quint32 seed, int length)
{
    std::mt19937 random(seed);
    Sequence sequence;
    std::uniform_int_distribution<int> cellValue(2, 5);
    for (int i = 0; i < length; ++i) {
        sequence.events << randomEvent(random);
        // Five values for every event are enough even if each one began a run: 100 events bring
        // 500 values.
        for (int cell = 0; cell < 5; ++cell)
            sequence.values << cellValue(random);
    }
    return sequence;
}

std::optional<Disagreement> check(const Sequence& sequence)
{
    FedRandom random;
    random.feedCells(sequence.values);
    // The clipboard outlives the window, so a listing copied in an earlier check would otherwise
    // show up in this one's views.
    QGuiApplication::clipboard()->setText(QString());

    MainWindow window(random.draw());
    playSentTicksOnly(window);
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    arrangeSurroundings(window);
    openTraceWhenAsked(&window);
    WindowModel model(sequence.values);
    for (qsizetype i = 0; i < sequence.events.size(); ++i) {
        const Event event = sequence.events[i];
        perform(window, event);
        model.apply(event);
        View expected = model.view();
        View actual = observe(window);
        if (!(expected == actual))
            return Disagreement{i, std::move(expected), std::move(actual)};
    }
    return std::nullopt;
}

Sequence shortestDisagreeing(Sequence sequence)
{
    const QDeadlineTimer budget(shorteningBudget);
    // Events after the first disagreement play no part in it: if it came at index 4, the first
    // five stay.
    if (const auto found = check(sequence))
        sequence.events.resize(found->event + 1);
    bool shortened = true;
    while (shortened && !budget.hasExpired()) {
        shortened = false;
        // Going from the end, a removal leaves the indices still to be tried in place. Passes
        // repeat until one removes nothing, as one removal can make another possible.
        for (qsizetype i = sequence.events.size() - 1; i >= 0 && !budget.hasExpired(); --i) {
            Sequence candidate = sequence;
            candidate.events.removeAt(i);
            // Any disagreement counts, not just the first one found. The values stay whole, so
            // dropping an event that began a run gives its values to the next run.
            if (!candidate.events.isEmpty() && check(candidate)) {
                sequence = candidate;
                shortened = true;
            }
        }
    }
    return sequence;
}

QString describe(const Sequence& sequence)
{
    QStringList names;
    for (Event event : sequence.events)
        names << eventName(event);
    QStringList values;
    // The first 15 values cover three runs of five cells.
    for (qsizetype i = 0; i < std::min<qsizetype>(sequence.values.size(), 15); ++i)
        values << QString::number(sequence.values[i]);
    return names.join(QStringLiteral(", ")) + QStringLiteral(" (cell values ") +
           values.join(QLatin1Char(' ')) + QStringLiteral(" ...)");
}
