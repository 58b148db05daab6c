// SPDX-License-Identifier: GPL-3.0-or-later
#include "Event.h"

#include "Keyboard.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
// Names events, draws them at random by weight and plays them on the real window. The table in
// this file ties each event to its text and its weight, and both eventName and randomEvent read
// it, while perform has a switch of its own. A new event therefore needs a row and a case: without
// the row it is never drawn and its name is "?", without the case performing it does nothing.
struct EventInfo
{
    Event event;
    const char* name;
    // A relative share, not a percentage: the weights add up to 83, so "click Next" with 20 comes
    // about 24 times in 100.
    int weight;
};

// Weighted so that runs often go to their end between two Stops.
const EventInfo events[] = {
    {Event::ClickStart, "click Start", 3},
    {Event::ClickNext, "click Next", 20},
    {Event::ClickStop, "click Stop", 1},
    {Event::ClickAuto, "click Auto", 3},
    {Event::ClickPause, "click Pause", 3},
    {Event::Tick, "tick", 20},
    {Event::KeyF5, "F5", 1},
    {Event::KeyF6, "F6", 1},
    {Event::KeyF7, "F7", 1},
    {Event::KeyF8, "F8", 15},
    {Event::ShiftF8, "Shift+F8", 2},
    {Event::CtrlF6, "Ctrl+F6", 1},
    {Event::AltF5, "Alt+F5", 1},
    {Event::CtrlC, "Ctrl+C", 2},
    {Event::CtrlShiftC, "Ctrl+Shift+C", 1},
    {Event::Tab, "Tab", 2},
    {Event::CtrlZ, "Ctrl+Z", 4},
    {Event::Backspace, "Backspace", 2},
};

void click(MainWindow& window, const char* name)
{
    // The name is the button's object name, not its caption; findChild gives null when no button
    // bears it, and mouseClick needs a real widget.
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void press(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    pressKey(&window, key, modifiers);
}
} // namespace

QString eventName(Event event)
{
    for (const EventInfo& info : events) {
        if (info.event == event)
            return QString::fromLatin1(info.name);
    }
    return QStringLiteral("?");
}

Event randomEvent(std::mt19937& random)
{
    // Built from the table once, at the first call. Weights go in by row order, so a drawn number
    // is also the index of its row.
    static const std::discrete_distribution<int> pick = [] {
        std::vector<int> weights;
        for (const EventInfo& info : events)
            weights.push_back(info.weight);
        return std::discrete_distribution<int>(weights.begin(), weights.end());
    }();
    // Drawing changes a distribution, so the constant one is copied; the randomness comes from the
    // caller's generator, and the same seed gives the same events.
    auto distribution = pick;
    return events[distribution(random)].event;
}

void perform(MainWindow& window, Event event)
{
    // Without a default case, compilers that check switches over enums can warn of an event left
    // out here.
    switch (event) {
    case Event::ClickStart:
        return click(window, "bbStart");
    case Event::ClickNext:
        return click(window, "bbNext");
    case Event::ClickStop:
        return click(window, "bbStop");
    case Event::ClickAuto:
        return click(window, "bbAuto");
    case Event::ClickPause:
        return click(window, "bbPauseAuto");
    case Event::Tick:
        // Emitting the signal directly stands for the timer firing, so no real time has to pass.
        emit window.findChild<StepTimer*>(QStringLiteral("Timer1"))->timeout();
        return;
    case Event::KeyF5:
        return press(window, Qt::Key_F5);
    case Event::KeyF6:
        return press(window, Qt::Key_F6);
    case Event::KeyF7:
        return press(window, Qt::Key_F7);
    case Event::KeyF8:
        return press(window, Qt::Key_F8);
    case Event::ShiftF8:
        return press(window, Qt::Key_F8, Qt::ShiftModifier);
    case Event::CtrlF6:
        return press(window, Qt::Key_F6, Qt::ControlModifier);
    case Event::AltF5:
        return press(window, Qt::Key_F5, Qt::AltModifier);
    case Event::CtrlC:
        return press(window, Qt::Key_C, Qt::ControlModifier);
    case Event::CtrlShiftC:
        return press(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    case Event::Tab:
        return press(window, Qt::Key_Tab);
    case Event::CtrlZ:
        return press(window, Qt::Key_Z, Qt::ControlModifier);
    case Event::Backspace:
        return press(window, Qt::Key_Backspace);
    }
}
