// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a real key press (XTEST) to the changed pixels on the screen: F8 in a
// manual run, until the next statement's line shows yellow. Prints median and maximum.
// Usage (on an X display): key_latency ARRAYMAX [PRESSES]
#include "X11Probe.h"
#include "display/Place.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <xcb/xcb.h>

namespace {
constexpr xcb_keysym_t keyF5 = 0xffc2, keyF6 = 0xffc3, keyF8 = 0xffc5;

bool isYellow(QRgb pixel)
{
    return pixel == qRgb(0xFF, 0xFF, 0x00);
}

// Presses the key and returns the milliseconds until the line turns yellow.
double pressUntilYellow(X11Probe& probe, xcb_window_t window, xcb_keycode_t key, int line)
{
    QElapsedTimer clock;
    clock.start();
    probe.pressKey(key);
    while (!isYellow(probe.pixel(window, Place::listingLine(line))) && clock.elapsed() < 2000) {
    }
    return double(clock.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: key_latency ARRAYMAX [PRESSES]\n");
        return 2;
    }
    const int presses = argc > 2 ? std::atoi(argv[2]) : 100;
    QProcess program;
    program.start(QString::fromLocal8Bit(argv[1]), {});
    program.waitForStarted();
    X11Probe probe;
    xcb_window_t window = 0;
    const QDeadlineTimer deadline(10000);
    while (!window && !deadline.hasExpired())
        window = probe.viewableWindowOf(program.processId());
    if (!window) {
        std::fprintf(stderr, "key_latency: the program showed no window within 10 s\n");
        program.kill();
        return 1;
    }
    QThread::msleep(500);
    probe.focus(window);
    QThread::msleep(100);

    const xcb_keycode_t f5 = probe.keycodeOf(keyF5), f6 = probe.keycodeOf(keyF6), f8 = probe.keycodeOf(keyF8);
    std::vector<double> latencies;
    while (int(latencies.size()) < presses) {
        pressUntilYellow(probe, window, f5, 6);
        // The filling loop alternates lines 7 and 8 for ten presses.
        for (int press = 0; press < 10 && int(latencies.size()) < presses; ++press)
            latencies.push_back(pressUntilYellow(probe, window, f8, press % 2 == 0 ? 7 : 8));
        probe.pressKey(f6);
        QThread::msleep(20);
    }
    program.kill();
    program.waitForFinished();

    std::sort(latencies.begin(), latencies.end());
    std::printf("key press (XTEST) to changed pixels over %zu presses of F8: median %.2f ms, p90 %.2f ms, "
                "max %.2f ms\n",
                latencies.size(), latencies[latencies.size() / 2], latencies[latencies.size() * 9 / 10],
                latencies.back());
    return 0;
}
