// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

// How long the program is given to show what a key or a click must show. The waits end
// as soon as it shows; a machine loaded by other suites and builds can take seconds.
constexpr int patienceMs = 10000;

// The built program running on the test's X display, driven with real input through
// XTEST (xdotool) and read back from screenshots and the X selections.
class X11Program
{
public:
    ~X11Program();

    // Starts the program with these extra environment settings ("NAME=value") and
    // arguments.
    bool start(const QStringList& environment = {}, const QStringList& arguments = {});
    qint64 pid() const { return process.processId(); }

    // The window's size on the display, its top-left corner kept in `origin`.
    QSize windowSize();
    // Waits until the window has the size of `percent` zoom (within a pixel), then takes
    // places at that zoom; false if it never does.
    bool waitForZoom(int percent);
    // A place at 100%, moved to where the window shows it now.
    QPoint zoomed(QPoint local) const;
    QRect zoomed(const QRect& local) const;

    void click(QPoint local) const;
    void keys(const QString& keys) const;
    QImage shot() const;
    // One area of the screen, in the screen's pixels: what the waits below poll, as the
    // whole screen read back from the server every few milliseconds costs more than the
    // program they watch.
    QImage shot(const QRect& area) const;
    QColor colorAt(QPoint local) const;

    // The listing line on yellow in a fresh screenshot, 0 when none.
    int yellowLine() const;
    bool buttonShowsImage(const QImage& screen, const QString& name) const;

    // Waits until the yellow line is `line`; returns the milliseconds it took, or -1.
    int waitForLine(int line, int timeoutMs = patienceMs) const;
    // Waits until the yellow line is anything but `line`; returns the new one.
    int waitForLineOtherThan(int line, int timeoutMs = patienceMs) const;

    // The text of the screen area, read from the PRIMARY selection after Ctrl+A in it.
    QString screenText() const;

    // Whether the screen area shows anything on its cream but a text cursor: written
    // text, or a selection.
    bool screenShowsText() const;

    // The images the window gives the taskbar and window lists (_NET_WM_ICON).
    QList<QImage> icons() const;

    // Asks the window to close, as its close box does.
    void requestClose() const;

    QString windowId;
    QPoint origin;
    qreal zoom = 1;
    QProcess process;
};

// The X window that owns the clipboard selection now, 0 when none.
quint32 clipboardOwner();
// Destroys another client's window, as a misbehaving program on the desktop could.
void destroyWindow(quint32 window);

// A window's place and size on the display.
QRect windowGeometry(const QString& window);

// Runs a command to its end and returns its standard output ("" on failure, with a warning).
QByteArray run(const QStringList& command, const QByteArray& input = {});
