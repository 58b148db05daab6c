// SPDX-License-Identifier: GPL-3.0-or-later
#include "Run.h"

#include <utility>

namespace {
// The news of the step now shown was heard when it was played; the step-in-full key
// says it again on request.
const QString steppedBack = QStringLiteral("Шаг назад.");
} // namespace

Run::Run(RandomDraw random, Pace::Interval pace, Pace::Interval overhead)
    : draws(std::move(random)), program([this](int range) { return draws.draw(range); }), automaticPace(pace),
      sentenceOverhead(overhead)
{}

std::optional<Picture> Run::start()
{
    if (mode != Mode::Idle)
        return std::nullopt;
    return begin(Mode::Manual);
}

std::optional<Picture> Run::next()
{
    if (mode != Mode::Manual)
        return std::nullopt;
    return announced(advance(), Played::ByHand);
}

std::optional<Picture> Run::stop()
{
    if (mode == Mode::Idle)
        return std::nullopt;
    mode = Mode::Idle;
    return announced(program.end(), Played::ByHand);
}

std::optional<Picture> Run::startAutomatic()
{
    if (mode != Mode::Idle)
        return std::nullopt;
    return begin(Mode::Automatic);
}

std::optional<Picture> Run::pause()
{
    if (mode != Mode::Idle)
        mode = mode == Mode::Automatic ? Mode::Manual : Mode::Automatic;
    return std::nullopt;
}

std::optional<Picture> Run::tick()
{
    if (mode != Mode::Automatic)
        return std::nullopt;
    return announced(advance(), Played::ByTick);
}

std::optional<Picture> Run::back()
{
    if (mode == Mode::Idle)
        return std::nullopt;
    mode = Mode::Manual;
    if (steps.size() < 2)
        return std::nullopt;
    const Before last = steps.takeLast();
    table.removeLast();
    program = last.program;
    draws.rewind(last.draws);
    heard = last.heard;
    Picture picture = program.picture();
    picture.written = screenSoFar();
    picture.announcement = steppedBack;
    return picture;
}

ButtonStates Run::buttons() const
{
    const bool idle = mode == Mode::Idle;
    return {.start = idle, .next = mode == Mode::Manual, .stop = !idle, .automatic = idle, .pause = !idle};
}

Picture Run::begin(Mode how)
{
    mode = how;
    program.restart();
    draws.forget();
    steps.clear();
    table.clear();
    heard = false;
    return announced(advance(), how == Mode::Automatic ? Played::ByTick : Played::ByHand);
}

// The run's last statement ends it, as Stop does.
Picture Run::advance()
{
    steps.append({program, draws.used(), heard});
    Picture picture = program.step();
    table.add(picture);
    if (program.hasEnded())
        mode = Mode::Idle;
    return picture;
}

// A tick leaves out what is not worth the time, and where a step leaves less time for the
// words than the normal pace does, all but the essential. What the step before told is
// not told again.
Picture Run::announced(Picture picture, Played played)
{
    const Speech& speech = picture.speech;
    if (played == Played::ByHand)
        picture.announcement = speech.news;
    else if (speech.essential || automaticPace.interval() - sentenceOverhead >= Pace::normal)
        picture.announcement = speech.automatic;
    else
        picture.announcement.clear();
    if (heard && !picture.announcement.isEmpty() && !speech.afterHeard.isEmpty())
        picture.announcement = speech.afterHeard;
    heard = !picture.announcement.isEmpty();
    return picture;
}

// Every write of this run's steps, in order, from the first step's clearing of the
// screen: what the screen shows now. The program before a step shows the writes of the
// step before it.
QList<ScreenWrite> Run::screenSoFar() const
{
    QList<ScreenWrite> writes;
    for (qsizetype i = 1; i < steps.size(); ++i)
        writes << steps[i].program.picture().written;
    return writes << program.picture().written;
}
