// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Holds back Qt's messages while the application connects to the display. If that
// fails, Qt would print several lines about platform plugins and abort with a core
// dump; instead the program prints one line and exits with 1. Where no display or
// platform is named the line says what to do; where one is, it names the display tried
// (`display`, the command line's -display, else the environment's) and the platform
// asked for (`platform`, -platform, else QT_QPA_PLATFORM), and gives Qt's reason, all
// escaped and cut short as the command line's mistakes are. Messages of a start-up that
// succeeds are passed on unchanged.
class DisplayGuard
{
public:
    DisplayGuard(const QString& display, const QString& platform);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
