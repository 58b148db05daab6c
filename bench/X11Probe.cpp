// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Probe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xtest.h>

namespace {
// Queries and drives an X server over a connection of its own. The constructor connects and looks
// up the root window and the process-id atom, which the window search then relies on. Each query
// sends a request and blocks for its reply, which own() frees at the end of the scope. Key presses
// and focus changes have no reply to wait for, so they are flushed explicitly.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
// xcb allocates replies with malloc and leaves freeing them to the caller. A null reply is fine
// here, as unique_ptr does not call its deleter on null.
template <typename Reply> Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}
} // namespace

X11Probe::X11Probe() : connection(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(connection))
        qFatal("cannot open the X display");
    // Takes the root of the first screen the server lists.
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    pidAtom = atom("_NET_WM_PID");
}

X11Probe::~X11Probe()
{
    xcb_disconnect(connection);
}

xcb_atom_t X11Probe::atom(const char* name)
{
    // The 0 asks the server to create the atom if no client has used the name yet. The name is
    // sent with its length, without the terminating zero.
    auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Looks only at direct children of the root and returns the first match.
xcb_window_t X11Probe::viewableWindowOf(qint64 pid)
{
    auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = own(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        // The reply is null if the window was destroyed after the tree was read; such a window is
        // passed over.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        auto property = own(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        // The request asks for one 32-bit unit, so a set property returns 4 bytes and an absent
        // one 0. The length is tested first because there is nothing to read in an absent one.
        if (property && xcb_get_property_value_length(property.get()) == 4 &&
            *static_cast<const quint32*>(xcb_get_property_value(property.get())) == quint32(pid))
            return children[i];
    }
    return 0;
}

QPoint X11Probe::positionOf(xcb_window_t window)
{
    // Translates the window's own corner (0, 0) into root coordinates. On failure the result is
    // also (0, 0), the same as for a window at the screen's origin.
    auto translated = own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    return translated ? QPoint(translated->dst_x, translated->dst_y) : QPoint();
}

QRgb X11Probe::pixel(xcb_window_t window, QPoint at)
{
    auto image = own(xcb_get_image_reply(connection,
                                         xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                       int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u),
                                         nullptr));
    // A failed read returns 0, which has alpha 0 and so differs from a black pixel as qRgb builds
    // it, 0xFF000000.
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return 0;
    const uint8_t* bgra = xcb_get_image_data(image.get());
    return qRgb(bgra[2], bgra[1], bgra[0]);
}

bool X11Probe::showsText(xcb_window_t window, const QRect& area)
{
    auto image = own(xcb_get_image_reply(connection,
                                         xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                       int16_t(area.x()), int16_t(area.y()),
                                                       uint16_t(area.width()), uint16_t(area.height()), ~0u),
                                         nullptr));
    if (!image)
        return false;
    const uint8_t* bgra = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    constexpr int inkAtMost = 0x60;
    constexpr int lightAtLeast = 0xC0;
    bool ink = false;
    bool light = false;
    // Steps through 4-byte pixels; the fourth byte is not looked at, and the bound keeps an
    // incomplete last pixel from being read.
    for (int at = 0; at + 3 < length; at += 4) {
        // Holds the largest channel, so ink needs all three below 0x60, and light needs all three
        // at 0xC0 or more. Pure blue (0, 0, 255) is therefore not ink, and yellow (255, 255, 0) is
        // not light. One pixel of each kind is enough.
        const int darkest = std::max({bgra[at], bgra[at + 1], bgra[at + 2]});
        ink = ink || darkest < inkAtMost;
        light = light || std::min({bgra[at], bgra[at + 1], bgra[at + 2]}) >= lightAtLeast;
    }
    return ink && light;
}

xcb_keycode_t X11Probe::keycodeOf(xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = own(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr));
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < mapping->keysyms_per_keycode; ++column) {
            // The table has one row per keycode, starting at min_keycode. With min_keycode 8 and 7
            // symbols per row, a match at index 413 is row 59, keycode 67. Every column is
            // searched, so a symbol reached only with a modifier also matches.
            if (symbols[code * mapping->keysyms_per_keycode + column] == symbol)
                return xcb_keycode_t(setup->min_keycode + code);
        }
    }
    // No key has code 0, as X keycodes start at 8.
    return 0;
}

void X11Probe::pressKey(xcb_keycode_t key)
{
    xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Without the flush both events could stay in xcb's output buffer, and the key would reach the
    // server late.
    xcb_flush(connection);
}

void X11Probe::focus(xcb_window_t window)
{
    // If the window later stops being viewable, the server moves the focus to the pointer root.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
}
