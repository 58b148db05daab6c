// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Program.h"

#include "DesignColors.h"
#include "Place.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <cstring>
#include <xcb/xcb.h>

namespace {
// The zero asks the server to create the atom if it does not exist yet. XCB_ATOM_NONE therefore
// means that the request failed. The reply is allocated by xcb and has to be freed here.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}
// The connection belongs to the test's own Qt application and must not be closed by callers. It
// exists only when Qt runs on its xcb platform.
xcb_connection_t* testConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}
} // namespace

QByteArray run(const QStringList& command, const QByteArray& input)
{
    QProcess process;
    process.start(command.first(), command.mid(1));
    process.write(input);
    // Commands that read their input to the end, such as xclip, would wait forever without this
    // close.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        qWarning() << "command failed:" << command << process.readAllStandardError();
        // Needed for a command that ran out of its ten seconds; one that has already exited is not
        // affected.
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

QRect windowGeometry(const QString& window)
{
    const QList<QByteArray> lines = run({"xdotool", "getwindowgeometry", "--shell", window}).split('\n');
    // Moving keeps the size and setting the size keeps the corner, so the lines may come in any
    // order. If the command fails, the rectangle stays empty at (0, 0).
    QRect geometry;
    for (const QByteArray& line : lines) {
        if (line.startsWith("X="))
            geometry.moveLeft(line.mid(2).toInt());
        if (line.startsWith("Y="))
            geometry.moveTop(line.mid(2).toInt());
        if (line.startsWith("WIDTH="))
            geometry.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT="))
            geometry.setHeight(line.mid(7).toInt());
    }
    return geometry;
}

X11Program::~X11Program()
{
    if (process.state() != QProcess::NotRunning) {
        // Waiting after the kill keeps QProcess from being destroyed while its program still runs.
        process.kill();
        process.waitForFinished();
    }
}

bool X11Program::start(const QStringList& environment, const QStringList& arguments)
{
    // The program's error output appears among the test's own messages.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setEnvironment(QProcess::systemEnvironment() + environment);
    // The ARRAYMAX environment variable holds the path of the program to test.
    process.start(QString::fromLocal8Bit(qgetenv("ARRAYMAX")), arguments);
    if (!process.waitForStarted())
        return false;
    // --all: xdotool otherwise takes a window matching either condition.
    windowId =
        QString::fromLatin1(run({"timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--all",
                                 "--pid", QString::number(pid()), "--classname", "^arraymax$"})
                                .split('\n')
                                .first());
    // When no window appears, timeout ends the search with a failure code, run() returns nothing,
    // and splitting that still gives one empty string for first().
    if (windowId.isEmpty())
        return false;
    // The keys sent later go to whichever window has the focus, so wait until it is this one.
    run({"xdotool", "windowfocus", "--sync", windowId});
    // Called for `origin`, which colorAt() below adds to its place.
    windowSize();
    // Painted once the listing's white shows left of its lines, at any scale.
    QDeadlineTimer deadline(patienceMs);
    while (!deadline.hasExpired() && colorAt({2, 200}).rgb() != qRgb(0xFF, 0xFF, 0xFF))
        QThread::msleep(20);
    return !deadline.hasExpired();
}

QSize X11Program::windowSize()
{
    // Asked afresh on each call: clicks and samples use the stored origin, and would miss if the
    // window had moved since.
    const QRect geometry = windowGeometry(windowId);
    origin = geometry.topLeft();
    return geometry.size();
}

bool X11Program::waitForZoom(int percent)
{
    // The window is 849 x 562 at 100%. At 125% this expects 1061 x 703, from 1061.25 and 702.5.
    const QSize expected(int(std::lround(849 * percent / 100.0)), int(std::lround(562 * percent / 100.0)));
    QDeadlineTimer deadline(patienceMs);
    // Each turn also refreshes `origin`, so it matches the new zoom when the wait succeeds.
    for (QSize size = windowSize(); !deadline.hasExpired(); size = windowSize()) {
        if (std::abs(size.width() - expected.width()) <= 1 &&
            std::abs(size.height() - expected.height()) <= 1) {
            // Set only once the size fits; after a timeout, places keep the former zoom.
            zoom = percent / 100.0;
            return true;
        }
        QThread::msleep(10);
    }
    return false;
}

QPoint X11Program::zoomed(QPoint local) const
{
    return {int(std::lround(local.x() * zoom)), int(std::lround(local.y() * zoom))};
}

QRect X11Program::zoomed(const QRect& local) const
{
    // Both corners are rounded, not the size, so neighbours still meet. At 125% bbStart spans 3 to
    // 103 across, since its end, 83, becomes 104, and bbNext begins at 104.
    const QPoint topLeft = zoomed(local.topLeft());
    const QPoint end = zoomed(local.topLeft() + QPoint(local.width(), local.height()));
    // This QRect constructor takes the last pixel inside, one short of the end.
    return {topLeft, end - QPoint(1, 1)};
}

void X11Program::click(QPoint local) const
{
    // Uses the origin from the latest windowSize() or waitForZoom().
    const QPoint at = origin + zoomed(local);
    // No --sync: it waits forever when the pointer is already there.
    run({"xdotool", "mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void X11Program::keys(const QString& keys) const
{
    // Modifiers held at the moment are lifted while the keys are sent, so they do not change the
    // chords.
    QStringList command{"xdotool", "key", "--clearmodifiers"};
    command += keys.split(QLatin1Char(' '));
    run(command);
}

QImage X11Program::shot() const
{
    // Window 0 stands for the whole screen, so pixels here have screen coordinates.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage X11Program::shot(const QRect& area) const
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

QColor X11Program::colorAt(QPoint local) const
{
    return shot(QRect(origin + zoomed(local), QSize(1, 1))).pixelColor(0, 0);
}

int X11Program::yellowLine() const
{
    const auto sample = [&](int line) { return origin + zoomed(Place::listingLine(line)); };
    // All the samples share one x, so their union is a strip one pixel wide. Taking it in one shot
    // shows every line at the same moment and costs little when polled.
    QRect samples;
    for (int line = 1; line <= 17; ++line)
        samples |= QRect(sample(line), QSize(1, 1));
    const QImage column = shot(samples);
    // The samples are in screen coordinates; subtracting the strip's corner gives the place in its
    // image.
    return lineOnYellow([&](int line) { return column.pixelColor(sample(line) - samples.topLeft()); });
}

bool X11Program::buttonShowsImage(const QImage& screen, const QString& name) const
{
    // `screen` must be a shot of the whole screen, as the area is in screen coordinates.
    const QRect area = zoomed(Place::buttonArea(name)).translated(origin);
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            // Counts dark neutral pixels: equal red, green and blue, below 0x60. Each match adds
            // one.
            dark += c.red() == c.green() && c.green() == c.blue() && c.red() < 0x60;
        }
    }
    return dark > 100;
}

int X11Program::waitForLine(int line, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // The time includes taking the screenshot, so it is an upper bound on when the line
        // appeared.
        if (yellowLine() == line)
            return int(clock.elapsed());
        QThread::msleep(5);
    }
    return -1;
}

int X11Program::waitForLineOtherThan(int line, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // Read once before the clock is checked, so even a zero timeout gives a real reading. On a
    // timeout the result is `line` itself, and 0, no yellow line, counts as another line.
    int now = yellowLine();
    while (now == line && clock.elapsed() < timeoutMs) {
        QThread::msleep(5);
        now = yellowLine();
    }
    return now;
}

QString X11Program::screenText() const
{
    // Ctrl+A on an empty screen selects nothing and leaves PRIMARY alone: a marker put
    // there first tells a selection not yet taken from one that never comes.
    const QByteArray marker("(nothing selected)");
    run({"xclip", "-selection", "primary"}, marker);
    // The click comes first so that Ctrl+A acts in the screen area.
    click(Place::screenArea());
    keys(QStringLiteral("ctrl+a"));
    QByteArray selected = marker;
    QDeadlineTimer deadline(patienceMs);
    while (selected == marker && !deadline.hasExpired()) {
        QThread::msleep(10);
        selected = run({"xclip", "-o", "-selection", "primary", "-t", "UTF8_STRING"});
    }
    // The marker still there at the deadline means that nothing was selected.
    return selected == marker ? QString() : QString::fromUtf8(selected);
}

bool X11Program::screenShowsText() const
{
    const QImage text = shot(zoomed(Place::screenTextArea()).translated(origin));
    const QRgb cream = qRgb(0xFF, 0xFB, 0xF0);
    int marked = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x)
            marked += text.pixel(x, y) != cream;
    }
    // A text cursor alone also differs from the cream; the threshold leaves room for it.
    return marked > 200;
}

QList<QImage> X11Program::icons() const
{
    xcb_connection_t* connection = testConnection();
    // Reads without deleting the property. The length limit counts 32-bit units, so up to 4 MiB
    // are fetched.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, windowId.toUInt(), atom(connection, "_NET_WM_ICON"),
                         XCB_ATOM_CARDINAL, 0, 1 << 20),
        nullptr);
    QList<QImage> found;
    if (!reply)
        return found;
    // Each image: its width, its height, then its ARGB pixels row by row.
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
    // The reply gives bytes; the loop counts 32-bit words. A 16 x 16 image takes 2 + 256 words, so
    // the next one starts 258 further on.
    const int length = xcb_get_property_value_length(reply) / 4;
    for (int at = 0; at + 2 <= length;) {
        const int width = int(data[at]);
        const int height = int(data[at + 1]);
        at += 2;
        // An empty size or an image longer than the data ends the reading; the images before it
        // are kept.
        if (width <= 0 || height <= 0 || at + width * height > length)
            break;
        // The pixels are copied into the image's own memory, so they outlast the reply freed
        // below.
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, data[at + y * width + x]);
        }
        found << image;
        at += width * height;
    }
    std::free(reply);
    return found;
}

void X11Program::requestClose() const
{
    xcb_connection_t* connection = testConnection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId.toUInt();
    message.type = atom(connection, "WM_PROTOCOLS");
    // WM_PROTOCOLS with WM_DELETE_WINDOW is the standard request to close: the program handles it
    // itself and may refuse, unlike a kill.
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server sends the event to the client that created the window.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests; without the flush this one could stay unsent.
    xcb_flush(connection);
}

quint32 clipboardOwner()
{
    xcb_connection_t* connection = testConnection();
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom(connection, "CLIPBOARD")), nullptr);
    // A failed request also gives 0, the same as no owner.
    const quint32 owner = reply ? reply->owner : 0;
    std::free(reply);
    return owner;
}

void destroyWindow(quint32 window)
{
    xcb_destroy_window(testConnection(), window);
    // Sends the request without waiting for the server, so the window may still exist for a moment
    // after the return.
    xcb_flush(testConnection());
}
