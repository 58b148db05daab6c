// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Holds back Qt's messages while the application connects to the display. If that
// fails, Qt would print several lines about platform plugins and abort with a core
// dump; instead the program prints one line that says what to do and exits with 1.
// Messages of a start-up that succeeds are passed on unchanged.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
