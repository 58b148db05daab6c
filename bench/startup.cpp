// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory against the toolkit's floor. Starts the real program and a
// minimal Qt window that draws one label, alternately; measures from process start to
// the window painted (text on its background where each draws it first: the listing's
// second line, the label) and the resident memory one second later; prints medians
// and ratios. Usage (on an X display): startup ARRAYMAX MINIMAL_WINDOW [PAIRS]
#include "ResidentMemory.h"
#include "X11Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Figures
{
    double startMs;
    double residentKib;
};

// Where each program's first text stands in its window.
const QRect listingLine2{4, 26, 100, 33};
const QRect minimalLabel{4, 30, 40, 30};

Figures measure(X11Probe& probe, const QString& program, const QRect& text)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    process.waitForStarted();
    xcb_window_t window = 0;
    while (!window && clock.elapsed() < 10000)
        window = probe.viewableWindowOf(process.processId());
    while (!probe.showsText(window, text) && clock.elapsed() < 10000)
        QThread::usleep(100);
    const double startMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::sleep(1);
    const double memory = double(residentKib(process.processId()));
    process.kill();
    process.waitForFinished();
    return {startMs, memory};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup ARRAYMAX MINIMAL_WINDOW [PAIRS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString minimal = QString::fromLocal8Bit(argv[2]);
    const int pairs = argc > 3 ? std::atoi(argv[3]) : 9;

    X11Probe probe;
    measure(probe, minimal, minimalLabel); // warm the file cache for both before counting
    measure(probe, program, listingLine2);
    std::vector<double> programStart, programMemory, minimalStart, minimalMemory;
    for (int pair = 0; pair < pairs; ++pair) {
        const Figures floor = measure(probe, minimal, minimalLabel);
        const Figures real = measure(probe, program, listingLine2);
        minimalStart.push_back(floor.startMs);
        minimalMemory.push_back(floor.residentKib);
        programStart.push_back(real.startMs);
        programMemory.push_back(real.residentKib);
    }
    const double start = median(programStart), floorStart = median(minimalStart);
    const double memory = median(programMemory), floorMemory = median(minimalMemory);
    std::printf(
        "start-up to the painted window over %d pairs, medians: arraymax %.1f ms, minimal text window "
        "%.1f ms, ratio %.2f\n",
        pairs, start, floorStart, start / floorStart);
    std::printf("resident memory 1 s later, medians: arraymax %.0f KiB, minimal text window %.0f KiB, ratio "
                "%.2f\n",
                memory, floorMemory, memory / floorMemory);
    return 0;
}
