// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Holds back Qt's messages while the application connects to the display. If that
// fails, Qt would print several lines about platform plugins and abort with a core
// dump; instead the program prints one line and exits with 1. Where no display is
// named the line says what to do; where one is, it names it and gives Qt's reason.
// Messages of a start-up that succeeds are passed on unchanged.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
