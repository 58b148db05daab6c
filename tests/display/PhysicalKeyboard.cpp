// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicalKeyboard.h"

#include "X11Program.h"

#include <QStringList>
#include <cstdlib>
#include <xcb/xtest.h>

namespace {
// The keys the tests press, by the symbols the US layout gives them unshifted.
const QHash<QString, xcb_keysym_t> usSymbols{
    {"ctrl", 0xffe3},   {"shift", 0xffe1},
    {"F5", 0xffc2},     {"F6", 0xffc3},
    {"F7", 0xffc4},     {"F8", 0xffc5},
    {"Pause", 0xff13},  {"BackSpace", 0xff08},
    {"c", 0x63},        {"z", 0x7a},
    {"0", 0x30},        {"minus", 0x2d},
    {"equal", 0x3d},    {"KP_Subtract", 0xffad},
    {"KP_Add", 0xffab},
};
} // namespace

// Records the key codes while the US layout is loaded. A code belongs to the key and not to its
// symbol, so the table still holds after load switches layouts. If the mapping cannot be read, the
// table stays empty and press stops at its first key.
PhysicalKeyboard::PhysicalKeyboard() : connection(xcb_connect(nullptr, nullptr))
{
    load(QStringLiteral("us"));
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
    if (!mapping)
        return;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    for (int code = 0; code < count; ++code) {
        // The first symbol in a key code's row is the unshifted one of the first layout.
        const xcb_keysym_t unshifted = keysyms[code * mapping->keysyms_per_keycode];
        for (auto key = usSymbols.cbegin(); key != usSymbols.cend(); ++key) {
            // When several key codes type the same symbol, the lowest is kept.
            if (key.value() == unshifted && !codes.contains(key.key()))
                codes.insert(key.key(), xcb_keycode_t(setup->min_keycode + code));
        }
    }
    std::free(mapping);
}

PhysicalKeyboard::~PhysicalKeyboard()
{
    // Loaded before disconnecting, while this connection still keeps the display from resetting.
    load(QStringLiteral("us"));
    xcb_disconnect(connection);
}

bool PhysicalKeyboard::load(const QString& layouts)
{
    // The empty option clears options set earlier, which setxkbmap would otherwise add to.
    run({"setxkbmap", "-layout", layouts, "-option", ""});
    // The line break is part of the match, so "us" is not taken as loaded when the display reports
    // "us,ru".
    return run({"setxkbmap", "-query"}).contains("layout:     " + layouts.toLatin1() + '\n');
}

void PhysicalKeyboard::press(const QString& chords) const
{
    for (const QString& chord : chords.split(QLatin1Char(' '))) {
        // The whole chord is looked up before its first press, so an unknown name stops the test
        // with none of the chord's keys held down.
        QList<xcb_keycode_t> down;
        for (const QString& key : chord.split(QLatin1Char('+'))) {
            if (!codes.contains(key))
                qFatal("no key types %s in the US layout", qPrintable(key));
            down << codes.value(key);
        }
        for (xcb_keycode_t code : down)
            xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // Released in reverse, so in "ctrl+shift+equal" the modifiers are still down when equal
        // goes up.
        for (auto code = down.crbegin(); code != down.crend(); ++code)
            xcb_test_fake_input(connection, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // The round trip sees the presses handled by the server before the next chord.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}
