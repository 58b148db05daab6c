// SPDX-License-Identifier: GPL-3.0-or-later
#include "Run.h"

#include <utility>

namespace {
// Each command is answered: a step back with where the run now is, an automatic run with
// its pace, in the fewest words where the steps leave time for no more.
const QString steppedBack = QStringLiteral("Шаг назад. %1");
const QString automaticRunBegins = QStringLiteral("Автоматически, %1.");
const QString paused = QStringLiteral("Пауза, шаги вручную.");
const QString resumed = QStringLiteral("Продолжение, %1.");
const QString briefChosen = QStringLiteral("Кратко, только изменения.");
const QString fullChosen = QStringLiteral("Подробно, оператор и изменения.");
} // namespace

Run::Run(RandomDraw random, Pace::Interval pace)
    : draws(std::move(random)), program([this](int range) { return draws.draw(range); }), automaticPace(pace)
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
    Picture picture = begin(Mode::Automatic);
    picture.announcement =
        hurried() ? automaticPace.briefAnnouncement() : automaticRunBegins.arg(automaticPace.perStep());
    return picture;
}

std::optional<Picture> Run::pause()
{
    if (mode == Mode::Idle)
        return std::nullopt;
    mode = mode == Mode::Automatic ? Mode::Manual : Mode::Automatic;
    return told(isAutomatic() ? resumed.arg(automaticPace.perStep()) : paused);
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
    picture.announcement = steppedBack.arg(byHand(picture.speech));
    return picture;
}

std::optional<Picture> Run::switchSpeechForm()
{
    brief = !brief;
    return told(brief ? briefChosen : fullChosen);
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
        picture.announcement = byHand(speech);
    else
        picture.announcement = hurried() ? speech.hurried : speech.automatic;
    if (heard && !picture.announcement.isEmpty() && !speech.afterHeard.isEmpty())
        picture.announcement = speech.afterHeard;
    heard = !picture.announcement.isEmpty();
    return picture;
}

// A step leaves less time for the words than the normal pace does.
bool Run::hurried() const
{
    return automaticPace.interval() < Pace::normal;
}

Picture Run::told(const QString& sentence) const
{
    Picture picture = program.picture();
    picture.written.clear();
    picture.announcement = sentence;
    return picture;
}

const QString& Run::byHand(const Speech& speech) const
{
    return brief ? speech.brief : speech.full;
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
