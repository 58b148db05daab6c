// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <random>

class MainWindow;

// What a learner (or the timer) can do to the window.
enum class Event {
    ClickStart,
    ClickNext,
    ClickStop,
    ClickAuto,
    ClickPause,
    Tick,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    ShiftF8,
    CtrlF6,
    AltF5,
    CtrlC,
    CtrlShiftC,
    Tab,
    CtrlZ,
    Backspace,
};

QString eventName(Event event);

// A random event; Next and ticks come far more often than Stop, so runs often end by themselves.
Event randomEvent(std::mt19937& random);

// Applies the event to the real window: a click, a key press where the focus is, or a
// tick of the timer, sent whether the timer runs or not, as a tick already queued when
// the timer stops still arrives.
void perform(MainWindow& window, Event event);
