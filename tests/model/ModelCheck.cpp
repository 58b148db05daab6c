// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelCheck.h"

#include "WindowModel.h"
#include "platform/Random.h"
#include "ui/Unit1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

Sequence randomSequence(quint32 seed, int length)
{
    std::mt19937 random(seed);
    Sequence sequence;
    std::uniform_int_distribution<int> cellValue(2, 5);
    for (int i = 0; i < length; ++i) {
        sequence.events << randomEvent(random);
        for (int cell = 0; cell < 5; ++cell)
            sequence.values << cellValue(random);
    }
    return sequence;
}

std::optional<Disagreement> check(const Sequence& sequence)
{
    QList<int> drawn;
    for (int value : sequence.values)
        drawn << value - 2;
    SupplyRandomValues(drawn);
    QGuiApplication::clipboard()->setText(QString());

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("the window did not become active");
    WindowModel model(sequence.values);
    for (qsizetype i = 0; i < sequence.events.size(); ++i) {
        const Event event = sequence.events[i];
        perform(form, event, model.timerRunning());
        model.apply(event);
        View expected = model.view();
        View actual = observe(form);
        if (!(expected == actual))
            return Disagreement{i, std::move(expected), std::move(actual)};
    }
    return std::nullopt;
}

Sequence shortestDisagreeing(Sequence sequence)
{
    if (const auto found = check(sequence))
        sequence.events.resize(found->event + 1);
    bool shortened = true;
    while (shortened) {
        shortened = false;
        for (qsizetype i = sequence.events.size() - 1; i >= 0; --i) {
            Sequence candidate = sequence;
            candidate.events.removeAt(i);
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
    for (qsizetype i = 0; i < std::min<qsizetype>(sequence.values.size(), 15); ++i)
        values << QString::number(sequence.values[i]);
    return names.join(QStringLiteral(", ")) + QStringLiteral(" (cell values ") +
           values.join(QLatin1Char(' ')) + QStringLiteral(" ...)");
}
