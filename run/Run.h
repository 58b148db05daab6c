// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeptDraws.h"
#include "Pace.h"
#include "Program.h"
#include "TraceTable.h"

#include <QList>
#include <optional>

// Which of the five command buttons can be pressed.
struct ButtonStates
{
    bool start = false;
    bool next = false;
    bool stop = false;
    bool automatic = false;
    bool pause = false;

    bool operator==(const ButtonStates&) const = default;
};

// A run of the visualised program, driven by the learner's commands: stepped by hand,
// or automatically by ticks of a timer that the window runs while isAutomatic().
// A command the buttons do not allow does nothing. A command that plays a step (or
// ends the run) yields the new picture, with what a screen reader is to say of it: the
// step in full or its news alone when taken by hand, as the pupil chose, its automatic
// form after a tick (only the essential at a pace faster than the normal one). A command
// that plays no step but changes how the run goes yields the picture as it stands, with
// the answer a screen reader gives.
class Run
{
public:
    explicit Run(RandomDraw random, Pace::Interval pace = Pace::normal);
    // The program draws through the run's kept draws, which it holds by address.
    Q_DISABLE_COPY_MOVE(Run)

    std::optional<Picture> start();
    std::optional<Picture> next();
    std::optional<Picture> stop();
    std::optional<Picture> startAutomatic();
    // Switches a run between stepping by ticks and stepping by hand.
    std::optional<Picture> pause();
    std::optional<Picture> tick();
    // Takes the last step back: the picture and the run's state as they were before it,
    // so that the step plays again with the same values. An automatic run is paused
    // first, as Pause does. The run's first step is not taken back.
    std::optional<Picture> back();
    // Steps taken by hand are told in full, or by their news alone, in this run and the next.
    std::optional<Picture> switchSpeechForm();

    // The values each run from the next one on draws in place of random ones, or none for
    // random ones again; the run going on keeps the values it has.
    void chooseValues(const std::optional<ChosenValues>& values) { draws.choose(values); }

    ButtonStates buttons() const;
    bool isAutomatic() const { return mode == Mode::Automatic; }
    const Picture& picture() const { return program.picture(); }
    // This run's steps, or the last run's once it is over, a row each.
    const TraceTable& trace() const { return table; }
    // The pace of automatic runs, which the keys change before and during a run.
    Pace& pace() { return automaticPace; }

private:
    enum class Mode { Idle, Manual, Automatic };
    // How a step came to be played: a command of the pupil's, or the automatic run.
    enum class Played { ByHand, ByTick };

    // The program as it was before a step, how many random draws it had used, and whether
    // the step it showed was heard.
    struct Before
    {
        Program program;
        int draws;
        bool heard;
    };

    Picture begin(Mode how);
    Picture advance();
    Picture announced(Picture picture, Played played);
    // The picture as it stands, telling `sentence`.
    Picture told(const QString& sentence) const;
    const QString& byHand(const Speech& speech) const;
    bool hurried() const;
    QList<ScreenWrite> screenSoFar() const;

    KeptDraws draws;
    Program program;
    Pace automaticPace;
    Mode mode = Mode::Idle;
    // Before each step of this run, in order.
    QList<Before> steps;
    TraceTable table;
    // Whether a screen reader was told anything of the step now shown.
    bool heard = false;
    bool brief = false;
};
