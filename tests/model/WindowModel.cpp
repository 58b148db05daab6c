// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowModel.h"

#include "Expected.h"

#include <algorithm>

namespace {
const QString lineBreak = QStringLiteral("\r\n");

// The last character holds the background, so later steps recolour a box through back() and leave
// its number alone: 4 with 'Y' gives "4Y".
QString shown(int value, char background)
{
    return QString::number(value) + QLatin1Char(background);
}

// Takes line numbers from 1, as in the listing, and leaves the other lines' inks as they were.
void setInks(QStringList& inks, std::initializer_list<int> lines, const char* color)
{
    for (int line : lines)
        inks[line - 1] = QString::fromLatin1(color);
}
} // namespace

WindowModel::WindowModel(const QList<int>& cellValues) : values(cellValues) {}

// The frames of one run, statement by statement: what changes on the display when the
// shown program executes it.
QList<WindowModel::Frame> WindowModel::framesOfRun(const QList<int>& m)
{
    QList<Frame> frames;
    // One working frame is changed step by step and copied by show, so whatever a step does not
    // reset carries over from the step before.
    Frame f;
    // Holding the whole list by reference is fine: its non-const operator[] detaches from the
    // copies before a write.
    QStringList& inks = f.picture.inks;
    // The boxes reached through the list each time: a reference kept across a copy into
    // frames would write into that copy too.
    const auto cell = [&](int x) -> QString& { return f.picture.boxes[x - 1]; };
    const auto boxX = [&]() -> QString& { return f.picture.boxes[5]; };
    const auto boxMax = [&]() -> QString& { return f.picture.boxes[6]; };
    const auto show = [&](int line) {
        f.picture.yellowLine = line;
        frames << f;
    };
    const auto cellsPlain = [&] {
        for (int x = 1; x <= 5; ++x)
            cell(x).back() = QLatin1Char('i');
    };
    const auto inksPlain = [&] { inks = PictureText().inks; };

    show(6); // randomize

    inksPlain();
    setInks(inks, {7, 8}, "blue");
    for (int x = 1; x <= 5; ++x) {
        cellsPlain();
        boxX() = shown(x, 'Y');
        show(7); // for x := 1 to 5 do (start, then each next x)
        cell(x) = shown(m[x - 1], 'Y');
        boxX().back() = QLatin1Char('i');
        show(8); // m[x] := random(4)+2
    }
    // The loop header is shown a sixth time, so each five-pass loop gives 11 frames: six of the
    // header and five of the body.
    cellsPlain();
    boxX() = shown(6, 'Y');
    show(7); // the loop ends with x = 6

    inksPlain();
    setInks(inks, {9, 10}, "blue");
    for (int x = 1; x <= 5; ++x) {
        cellsPlain();
        boxX() = shown(x, 'Y');
        show(9);
        // Four spaces and one digit make the width of 5, as the values have a single digit.
        f.screen += QStringLiteral("    %1").arg(m[x - 1]);
        boxX().back() = QLatin1Char('i');
        cell(x).back() = QLatin1Char('O');
        show(10); // write(m[x]:5)
    }
    cellsPlain();
    boxX() = shown(6, 'Y');
    show(9);

    inksPlain();
    boxX().back() = QLatin1Char('i');
    show(11); // writeln

    int max = m[0];
    boxMax() = shown(max, 'Y');
    cell(1).back() = QLatin1Char('O');
    show(12); // max := m[1]

    for (int x = 2; x <= 5; ++x) {
        inksPlain();
        setInks(inks, {13, 14, 15}, "blue");
        cellsPlain();
        boxMax().back() = QLatin1Char('i');
        boxX() = shown(x, 'Y');
        show(13); // for x := 2 to 5 do (start, then each next x)

        cell(x).back() = QLatin1Char('O');
        boxX().back() = QLatin1Char('i');
        boxMax().back() = QLatin1Char('O');
        const bool larger = m[x - 1] > max;
        setInks(inks, {15}, "green");
        setInks(inks, {14}, larger ? "green" : "maroon");
        show(14); // if m[x] > max then
        if (larger) {
            max = m[x - 1];
            boxMax() = shown(max, 'Y');
            show(15); // max := m[x]
        }
    }
    setInks(inks, {13, 14, 15}, "blue");
    cellsPlain();
    boxMax().back() = QLatin1Char('i');
    boxX() = shown(6, 'Y');
    show(13);

    inksPlain();
    boxX().back() = QLatin1Char('i');
    boxMax().back() = QLatin1Char('O');
    f.screen += lineBreak + QStringLiteral("Максимум = %1").arg(max);
    show(16);
    return frames;
}

// Works out the whole run at once, so later steps only move an index. It needs five values left
// from `drawn` on, and `drawn` itself moves only when the run stops.
void WindowModel::begin(Mode how)
{
    mode = how;
    frames = framesOfRun(values.mid(drawn, 5));
    current = 0;
    furthest = 0;
}

// Called only during a run. Stepping past the last frame ends it, so `current` equals the frame
// count just long enough for stop to clamp it.
void WindowModel::advance()
{
    furthest = std::max(furthest, ++current);
    if (current == frames.size())
        stop();
}

// Pauses even at the first frame, where there is nothing to take back. `furthest` stays, so the
// values drawn by the frames taken back still count.
void WindowModel::back()
{
    if (mode == Mode::Idle)
        return;
    mode = Mode::Manual;
    current = std::max<qsizetype>(current - 1, 0);
}

void WindowModel::stop()
{
    if (mode == Mode::Idle)
        return;
    // A run draws one value each time it first shows line 8; the next run goes on from
    // there.
    for (qsizetype i = 0; i <= std::min(furthest, frames.size() - 1); ++i)
        drawn += frames[i].picture.yellowLine == 8;
    // The text comes from the frame on display, not the furthest one: after a step back, what that
    // step wrote is gone from the screen.
    const QString screen = frames[std::min(current, frames.size() - 1)].screen;
    const QString endMessage = QStringLiteral("Программа закончена...");
    // The message starts a line of its own. An empty screen gets the message and then a break; "
    // 3" gets a break and then the message, with none after it.
    idleScreen = screen.isEmpty() || screen.endsWith(lineBreak) ? screen + endMessage + lineBreak
                                                                : screen + lineBreak + endMessage;
    mode = Mode::Idle;
}

void WindowModel::apply(Event event)
{
    const bool idle = mode == Mode::Idle;
    switch (event) {
    case Event::ClickStart:
    case Event::KeyF5:
        if (idle)
            begin(Mode::Manual);
        break;
    case Event::ClickAuto:
    case Event::KeyF7:
        if (idle)
            begin(Mode::Automatic);
        break;
    case Event::ClickNext:
    case Event::KeyF8:
        if (mode == Mode::Manual)
            advance();
        break;
    case Event::Tick:
        if (mode == Mode::Automatic)
            advance();
        break;
    case Event::ClickStop:
    case Event::KeyF6:
        stop();
        break;
    case Event::ClickPause:
        if (!idle)
            mode = mode == Mode::Automatic ? Mode::Manual : Mode::Automatic;
        break;
    case Event::CtrlC:
        clipboard = expectedListing;
        break;
    case Event::CtrlZ:
    case Event::Backspace:
        back();
        break;
    // These keys change nothing the view holds. They are listed instead of left to a default, so
    // that a compiler can warn about an event added without a rule.
    case Event::ShiftF8:
    case Event::CtrlF6:
    case Event::AltF5:
    case Event::CtrlShiftC:
    case Event::Tab:
        break;
    }
}

View WindowModel::view() const
{
    View view;
    view.clipboard = clipboard;
    if (mode == Mode::Idle) {
        view.buttons = QStringLiteral("Start Auto");
        view.screen = idleScreen;
        return view;
    }
    // In range during a run, because advance stops the run once the index reaches the end. When
    // idle, the old frames remain but are not read.
    const Frame& f = frames[current];
    view.buttons = mode == Mode::Manual ? QStringLiteral("Next Stop Pause") : QStringLiteral("Stop Pause");
    view.timer = mode == Mode::Automatic;
    view.picture = f.picture;
    view.screen = f.screen;
    return view;
}
