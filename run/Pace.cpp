// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pace.h"

#include "NamedSteps.h"

#include <QLocale>
#include <algorithm>
#include <cassert>
#include <iterator>

namespace {
const QString paceSentence = QStringLiteral("Темп: %1 на шаг%2.");
const QString slowest = QStringLiteral(", самый медленный");
const QString fastest = QStringLiteral(", самый быстрый");
const QString spokenPace = QStringLiteral("%1 на шаг");
// At either end of the list, where a key changes nothing.
const QString spokenBound = QStringLiteral("%1, предел.");
// Said so rather than "0,5 секунды", which takes as long as a whole sentence.
const QString halfASecond = QStringLiteral("полсекунды");

// A number of seconds in Russian words, with the form of "секунда" it takes.
QString inSeconds(Pace::Interval interval)
{
    // The form follows the number: 1000 ms gives "1 секунда", 2000 "2 секунды", 5000 "5 секунд". A
    // fraction takes the same form as 2 to 4, so 500 gives "0,5 секунды". The tests cover the
    // values in `steps`, not numbers in general: 21 would need the form of 1.
    const qint64 ms = interval.count();
    const QString number = QLocale(QLocale::Russian).toString(double(ms) / 1000.0);
    if (ms == 1000)
        return number + QStringLiteral(" секунда");
    if (ms < 5000)
        return number + QStringLiteral(" секунды");
    return number + QStringLiteral(" секунд");
}
} // namespace

// `current` points into the static `steps`, so moving the pointer changes the pace and copies of a
// Pace stay valid.
Pace::Pace(Interval start) : current(std::find(std::begin(steps), std::end(steps), start))
{
    // A start that is not in the list would leave `current` one past the end, where interval()
    // must not read.
    assert(current != std::end(steps));
}

std::optional<Pace::Interval> Pace::stepNamed(const QString& seconds)
{
    // The typed seconds are scaled to milliseconds, the unit of count(): "0.5" becomes 500 and
    // matches the first step. The C locale takes a decimal point whatever the user's language.
    return NamedSteps::stepNamed(
        steps, seconds,
        [](const QString& text, bool* number) { return QLocale::c().toDouble(text, number) * 1000.0; },
        [](Interval step) { return step.count(); });
}

QString Pace::stepList(const QString& orWord)
{
    return NamedSteps::stepList(
        steps, [](Interval step) { return QLocale::c().toString(double(step.count()) / 1000.0); }, orWord);
}

void Pace::slower()
{
    // The steps ascend, so slower means towards the end of the list; stopping at the last one
    // keeps `current` on a real step.
    if (current != std::end(steps) - 1)
        ++current;
}

void Pace::faster()
{
    if (current != std::begin(steps))
        --current;
}

QString Pace::description() const
{
    const QString bound = current == std::end(steps) - 1 ? slowest
                          : current == std::begin(steps) ? fastest
                                                         : QString();
    // The second argument is empty between the ends: "Темп: 2 секунды на шаг.", but "Темп: 5
    // секунд на шаг, самый медленный."
    return paceSentence.arg(inSeconds(interval()), bound);
}

QString Pace::announcement() const
{
    QString sentence = atEitherEnd() ? spokenBound.arg(spokenSeconds()) : perStep() + QLatin1Char('.');
    // Matters for the pace that starts with a word, "Полсекунды, предел."; a digit has no upper
    // case and stays as it is.
    sentence[0] = sentence[0].toUpper();
    return sentence;
}

QString Pace::briefAnnouncement() const
{
    QString sentence = spokenSeconds() + QLatin1Char('.');
    sentence[0] = sentence[0].toUpper();
    return sentence;
}

QString Pace::perStep() const
{
    return spokenPace.arg(spokenSeconds());
}

QString Pace::spokenSeconds() const
{
    return interval() == Interval(500) ? halfASecond : inSeconds(interval());
}

bool Pace::atEitherEnd() const
{
    return current == std::begin(steps) || current == std::end(steps) - 1;
}
