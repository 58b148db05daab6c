// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <optional>

// How long an automatic run waits after a step before the next: one of a few paces,
// changed one at a time, a second unless the command line asks for another.
class Pace
{
public:
    using Interval = std::chrono::milliseconds;

    static constexpr Interval steps[] = {Interval(500), Interval(1000), Interval(2000), Interval(3000),
                                         Interval(5000)};
    static constexpr Interval normal = steps[1];

    explicit Pace(Interval start = normal);

    // The step named by a number of seconds such as "0.5" or "2", or none.
    static std::optional<Interval> stepNamed(const QString& seconds);
    // "0.5, 1, 2, 3 or 5", for messages, with the last joined by `orWord`.
    static QString stepList(const QString& orWord);

    Interval interval() const { return *current; }
    // One step slower or faster; at the end of the list the pace stays.
    void slower();
    void faster();
    // The pace as it is shown: "Темп: 2 секунды на шаг."
    QString description() const;
    // The pace as a screen reader says it, short and with no colon: "2 секунды на шаг."
    QString announcement() const;
    // The pace within a sentence: "2 секунды на шаг".
    QString perStep() const;
    // The pace in the fewest words, where there is time for no more: "Полсекунды."
    QString briefAnnouncement() const;

private:
    bool atEitherEnd() const;
    // "2 секунды", or a half as a word.
    QString spokenSeconds() const;

    const Interval* current;
};
