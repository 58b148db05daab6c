// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <xcb/xcb.h>

// Another program on the display that takes the clipboard as xclip -i does: with no time of
// its own, so the display dates the claim when it takes it. It has nothing to give and
// refuses every request for the clipboard's content.
class ClipboardRival
{
public:
    ClipboardRival();
    ~ClipboardRival();
    ClipboardRival(const ClipboardRival&) = delete;
    ClipboardRival& operator=(const ClipboardRival&) = delete;

    xcb_window_t window() const { return ownWindow; }

    // Takes the clipboard; the display has done so when this returns.
    void takeClipboard();
    // Presses Ctrl+C and takes the clipboard after the press, before the program's claim for
    // the copy reaches the display: meanwhile the display serves this client alone for `hold`,
    // time for the program to read the press and send its claim.
    void takeClipboardWhileCtrlCIsOnItsWay(std::chrono::milliseconds hold);
    // Refuses the requests for the clipboard's content that have come in.
    void refuseRequests();

private:
    xcb_keycode_t keycode(xcb_keysym_t keysym) const;
    void key(uint8_t type, xcb_keycode_t code);

    xcb_connection_t* connection;
    xcb_window_t ownWindow;
    xcb_atom_t clipboardAtom;
};
