// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <xcb/xcb.h>

// The display's keyboard as a user has it: keys named by what they type in the US
// layout ("c", "equal", "KP_Add", "F5", "ctrl") and pressed by their key codes through
// XTEST, so that each types what the active layout puts on that key. xdotool would
// instead look for the named symbol in the layout, and borrow a spare key code for it
// when the layout lacks it. Made with the US layout loaded, and loads it again at the end.
class PhysicalKeyboard
{
public:
    PhysicalKeyboard();
    ~PhysicalKeyboard();
    PhysicalKeyboard(const PhysicalKeyboard&) = delete;
    PhysicalKeyboard& operator=(const PhysicalKeyboard&) = delete;

    // Loads layouts such as "ru,us" with the first one active, as setxkbmap does;
    // false unless the display reports them afterwards. The display keeps a layout
    // while a client is connected: with none, Xvfb resets to its own.
    static bool load(const QString& layouts);

    // Presses and releases chords in turn: "ctrl+shift+equal F5".
    void press(const QString& chords) const;

private:
    xcb_connection_t* connection;
    QHash<QString, xcb_keycode_t> codes;
};
