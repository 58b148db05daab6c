// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowModel.h"

#include "Expected.h"

#include <algorithm>

namespace {
const QString lineBreak = QStringLiteral("\r\n");

QString shown(int value, char background)
{
    return QString::number(value) + QLatin1Char(background);
}

void setFonts(QString& fonts, std::initializer_list<int> lines, char letter)
{
    for (int line : lines)
        fonts[line - 1] = QLatin1Char(letter);
}
} // namespace

WindowModel::WindowModel(const QList<int>& cellValues) : values(cellValues) {}

// The frames of one run, statement by statement: what changes on the display when the
// shown program executes it.
QList<WindowModel::Frame> WindowModel::framesOfRun(const QList<int>& m)
{
    QList<Frame> frames;
    Frame f;
    const auto show = [&](int line) {
        f.line = line;
        frames << f;
    };
    const auto cellsPlain = [&] {
        for (QString& cell : f.cells)
            cell.back() = QLatin1Char('i');
    };

    show(6); // randomize

    f.fonts = QString(17, QLatin1Char('k'));
    setFonts(f.fonts, {7, 8}, 'b');
    for (int x = 1; x <= 5; ++x) {
        cellsPlain();
        f.x = shown(x, 'Y');
        show(7); // for x := 1 to 5 do (start, then each next x)
        f.cells[x - 1] = shown(m[x - 1], 'Y');
        f.x.back() = QLatin1Char('i');
        show(8); // m[x] := random(4)+2
    }
    cellsPlain();
    f.x = shown(6, 'Y');
    show(7); // the loop ends with x = 6

    f.fonts = QString(17, QLatin1Char('k'));
    setFonts(f.fonts, {9, 10}, 'b');
    for (int x = 1; x <= 5; ++x) {
        cellsPlain();
        f.x = shown(x, 'Y');
        show(9);
        f.screen += QStringLiteral("    %1").arg(m[x - 1]);
        f.x.back() = QLatin1Char('i');
        f.cells[x - 1].back() = QLatin1Char('O');
        show(10); // write(m[x]:5)
    }
    cellsPlain();
    f.x = shown(6, 'Y');
    show(9);

    f.fonts = QString(17, QLatin1Char('k'));
    f.x.back() = QLatin1Char('i');
    show(11); // writeln

    int max = m[0];
    f.max = shown(max, 'Y');
    f.cells[0].back() = QLatin1Char('O');
    show(12); // max := m[1]

    for (int x = 2; x <= 5; ++x) {
        f.fonts = QString(17, QLatin1Char('k'));
        setFonts(f.fonts, {13, 14, 15}, 'b');
        cellsPlain();
        f.max.back() = QLatin1Char('i');
        f.x = shown(x, 'Y');
        show(13); // for x := 2 to 5 do (start, then each next x)

        f.cells[x - 1].back() = QLatin1Char('O');
        f.x.back() = QLatin1Char('i');
        f.max.back() = QLatin1Char('O');
        const bool larger = m[x - 1] > max;
        setFonts(f.fonts, {15}, 'g');
        setFonts(f.fonts, {14}, larger ? 'g' : 'm');
        show(14); // if m[x] > max then
        if (larger) {
            max = m[x - 1];
            f.max = shown(max, 'Y');
            show(15); // max := m[x]
        }
    }
    setFonts(f.fonts, {13, 14, 15}, 'b');
    cellsPlain();
    f.max.back() = QLatin1Char('i');
    f.x = shown(6, 'Y');
    show(13);

    f.fonts = QString(17, QLatin1Char('k'));
    f.x.back() = QLatin1Char('i');
    f.max.back() = QLatin1Char('O');
    f.screen += lineBreak + QStringLiteral("Максимум = %1").arg(max);
    show(16);
    return frames;
}

void WindowModel::begin(Mode how)
{
    mode = how;
    frames = framesOfRun(values.mid(drawn, 5));
    current = 0;
    furthest = 0;
}

void WindowModel::advance()
{
    furthest = std::max(furthest, ++current);
    if (current == frames.size())
        stop();
}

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
        drawn += frames[i].line == 8;
    const QString screen = frames[std::min(current, frames.size() - 1)].screen;
    const QString endMessage = QStringLiteral("Программа закончена...");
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
        const Frame reset;
        view.lineFonts = reset.fonts;
        view.cells = reset.cells.join(QLatin1Char(' '));
        view.x = reset.x;
        view.max = reset.max;
        view.screen = idleScreen;
        return view;
    }
    const Frame& f = frames[current];
    view.buttons = mode == Mode::Manual ? QStringLiteral("Next Stop Pause") : QStringLiteral("Stop Pause");
    view.timer = mode == Mode::Automatic;
    view.yellowLine = f.line;
    view.lineFonts = f.fonts;
    view.cells = f.cells.join(QLatin1Char(' '));
    view.x = f.x;
    view.max = f.max;
    view.screen = f.screen;
    return view;
}
