// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Event.h"
#include "View.h"

#include <QList>

// A reference model of what the window shows, written from the rules a learner sees:
// a run is a list of frames, one per statement of the shown program, played from the
// first by Start or Auto, advanced by Next or the timer and taken back a frame (at most
// to the first) by Ctrl+Z or Backspace, which pause an automatic run; Stop (or the end)
// puts the display back to "?!" and writes the end message.
class WindowModel
{
public:
    // `values` are the cell values the runs draw, five per run, in order.
    explicit WindowModel(const QList<int>& values);

    void apply(Event event);
    View view() const;

private:
    enum class Mode { Idle, Manual, Automatic };

    struct Frame
    {
        PictureText picture;
        QString screen;
    };

    static QList<Frame> framesOfRun(const QList<int>& cellValues);

    void begin(Mode how);
    void advance();
    void back();
    void stop();

    QList<int> values;
    qsizetype drawn = 0;
    Mode mode = Mode::Idle;
    QList<Frame> frames;
    qsizetype current = 0;
    // The furthest frame the run has shown: a frame taken back keeps the value it drew.
    qsizetype furthest = 0;
    QString idleScreen;
    QString clipboard;
};
