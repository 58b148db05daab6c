// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory against the toolkit's floor. Starts the real program and a
// minimal Qt window alternately, measures from process start to the window viewable
// and painted, and the resident memory one second later; prints medians and ratios.
// Usage (on an X display): startup ARRAYMAX MINIMAL_WINDOW [PAIRS]
#include "X11Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Figures
{
    double startMs;
    double residentMb;
};

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

Figures measure(X11Probe& probe, const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForStarted();
    xcb_window_t window = 0;
    while (!window && clock.elapsed() < 10000)
        window = probe.viewableWindowOf(process.processId());
    // Painted once the middle of the window is no longer the server's black.
    while (probe.pixel(window, {424, 281}) == qRgb(0, 0, 0) && clock.elapsed() < 10000)
        QThread::usleep(100);
    const double startMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::sleep(1);
    const double memory = residentMb(process.processId());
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
    measure(probe, minimal); // warm the file cache for both before counting
    measure(probe, program);
    std::vector<double> programStart, programMemory, minimalStart, minimalMemory, textStart, textMemory;
    for (int pair = 0; pair < pairs; ++pair) {
        const Figures floor = measure(probe, minimal);
        const Figures real = measure(probe, program);
        const Figures withText = measure(probe, minimal, {QStringLiteral("--text")});
        minimalStart.push_back(floor.startMs);
        minimalMemory.push_back(floor.residentMb);
        programStart.push_back(real.startMs);
        programMemory.push_back(real.residentMb);
        textStart.push_back(withText.startMs);
        textMemory.push_back(withText.residentMb);
    }
    const double start = median(programStart), floorStart = median(minimalStart);
    const double memory = median(programMemory), floorMemory = median(minimalMemory);
    std::printf("start-up over %d pairs, medians: arraymax %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n",
                pairs, start, floorStart, start / floorStart);
    std::printf(
        "resident memory 1 s later, medians: arraymax %.1f MB, minimal Qt window %.1f MB, ratio %.2f\n",
        memory, floorMemory, memory / floorMemory);
    const double textFloorStart = median(textStart), textFloorMemory = median(textMemory);
    std::printf(
        "for reference, the minimal window with one line of text: %.1f ms (arraymax ratio %.2f), %.1f MB "
        "(arraymax ratio %.2f)\n",
        textFloorStart, start / textFloorStart, textFloorMemory, memory / textFloorMemory);
    return 0;
}
