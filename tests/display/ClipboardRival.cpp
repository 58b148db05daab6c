// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardRival.h"

#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xtest.h>

namespace {
// Acts as a second X11 client that competes for the CLIPBOARD selection through its own connection
// and a window that is never mapped. The constructor sets up the connection, window and atom that
// the other methods share. After either way of taking the clipboard, requests for its content
// queue on this connection until refuseRequests answers them, so a requestor gets no reply before
// that call.
constexpr xcb_keysym_t keysymControlL = 0xffe3;
constexpr xcb_keysym_t keysymC = 0x0063;
} // namespace

ClipboardRival::ClipboardRival()
    : connection(xcb_connect(nullptr, nullptr)), ownWindow(xcb_generate_id(connection))
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, ownWindow, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "CLIPBOARD";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    // Without a reply the atom is NONE, which names no selection.
    clipboardAtom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
}

ClipboardRival::~ClipboardRival()
{
    xcb_disconnect(connection);
}

void ClipboardRival::takeClipboard()
{
    xcb_set_selection_owner(connection, ownWindow, clipboardAtom, XCB_CURRENT_TIME);
    // The answer is thrown away: waiting for it flushes the claim and proves the server has
    // handled it, since a client's requests are handled in order.
    std::free(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboardAtom),
                                            nullptr));
}

void ClipboardRival::takeClipboardWhileCtrlCIsOnItsWay(std::chrono::milliseconds hold)
{
    // Both lookups wait for a server reply, so they come before the grab and do not lengthen it.
    const xcb_keycode_t control = keycode(keysymControlL);
    const xcb_keycode_t c = keycode(keysymC);
    xcb_grab_server(connection);
    key(XCB_KEY_PRESS, control);
    key(XCB_KEY_PRESS, c);
    // xcb buffers requests; without this flush the grab and the presses could sit in the client
    // during the sleep.
    xcb_flush(connection);
    QThread::msleep(static_cast<unsigned long>(hold.count()));
    // The server dates this claim on handling it, later than the key press. A claim dated by the
    // press and handled after the ungrab is therefore older and has no effect.
    xcb_set_selection_owner(connection, ownWindow, clipboardAtom, XCB_CURRENT_TIME);
    xcb_ungrab_server(connection);
    key(XCB_KEY_RELEASE, c);
    key(XCB_KEY_RELEASE, control);
    xcb_flush(connection);
}

void ClipboardRival::refuseRequests()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
            xcb_selection_notify_event_t refusal{};
            refusal.response_type = XCB_SELECTION_NOTIFY;
            refusal.time = request->time;
            refusal.requestor = request->requestor;
            refusal.selection = request->selection;
            refusal.target = request->target;
            // A notify without a property tells the requestor that the conversion was refused.
            refusal.property = XCB_NONE;
            xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&refusal));
        }
        // Each polled event is allocated for the caller, so those of other kinds are freed here
        // too.
        std::free(event);
    }
    xcb_flush(connection);
}

xcb_keycode_t ClipboardRival::keycode(xcb_keysym_t keysym) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
    xcb_keycode_t found = 0;
    if (mapping) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perKeycode = mapping->keysyms_per_keycode;
        // The table is a flat run of perKeycode symbols for each key code. With 7 symbols per code
        // and a lowest code of 8, index 203 belongs to code 8 + 203 / 7 = 37. The result stays 0
        // when no key has the symbol.
        for (int i = 0; i < count * perKeycode && !found; ++i) {
            if (keysyms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / perKeycode);
        }
    }
    std::free(mapping);
    return found;
}

void ClipboardRival::key(uint8_t type, xcb_keycode_t code)
{
    xcb_test_fake_input(connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}
