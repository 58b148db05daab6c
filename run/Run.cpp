// SPDX-License-Identifier: GPL-3.0-or-later
#include "Run.h"

#include <utility>

Run::Run(RandomDraw random) : program(std::move(random)) {}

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
    return advance();
}

std::optional<Picture> Run::stop()
{
    if (mode == Mode::Idle)
        return std::nullopt;
    mode = Mode::Idle;
    return program.end();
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
    return advance();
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
    return advance();
}

// The run's last statement ends it, as Stop does.
Picture Run::advance()
{
    Picture picture = program.step();
    if (program.hasEnded())
        mode = Mode::Idle;
    return picture;
}
