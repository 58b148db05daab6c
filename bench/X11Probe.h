// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <xcb/xcb.h>

// A plain X connection for the benchmarks: finds a program's window, reads pixels,
// presses keys through XTEST. Kept free of Qt's own X connection so that measuring
// does not queue behind Qt's event handling.
class X11Probe
{
public:
    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    // The viewable top-level window whose _NET_WM_PID is `pid`, or 0.
    xcb_window_t viewableWindowOf(qint64 pid);
    QPoint positionOf(xcb_window_t window);
    QRgb pixel(xcb_window_t window, QPoint at);
    // Whether `area` shows text: ink (dark pixels, as black text draws) on a light
    // background. A window not yet painted is all black on Xvfb.
    bool showsText(xcb_window_t window, const QRect& area);
    void pressKey(xcb_keycode_t key);
    void focus(xcb_window_t window);
    xcb_keycode_t keycodeOf(xcb_keysym_t symbol);

private:
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection;
    xcb_window_t root;
    xcb_atom_t pidAtom;
};
