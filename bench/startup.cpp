// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory against the toolkit's floor. Starts the real program and a
// minimal Qt window that draws one label, alternately; measures from process start to
// the window painted (text on its background where each draws it first: the listing's
// second line, the label) and the resident memory one second later; prints medians
// with their spread (lowest to highest) and the ratios of each pair's runs. Both start
// without a session bus, as the program does when it has none: a floor that
// autolaunched one would be unfairly slow. Usage (on an X display):
// startup ARRAYMAX MINIMAL_WINDOW [PAIRS]
#include "ResidentMemory.h"
#include "X11Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <string>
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    process.setProcessEnvironment(environment);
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

// "median (lowest-highest)": one figure is only as good as its spread on a busy machine.
std::string spread(std::vector<double> values, const char* format)
{
    std::sort(values.begin(), values.end());
    const auto text = [format](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, format, value);
        return std::string(buffer);
    };
    return text(values[values.size() / 2]) + " (" + text(values.front()) + "-" + text(values.back()) + ")";
}

std::vector<double> ratios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> result;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        result.push_back(numerators[i] / denominators[i]);
    return result;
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
    std::printf("start-up to the painted window over %d alternating pairs, median (lowest-highest):\n"
                "  arraymax %s ms, minimal text window %s ms, ratio of each pair %s\n",
                pairs, spread(programStart, "%.1f").c_str(), spread(minimalStart, "%.1f").c_str(),
                spread(ratios(programStart, minimalStart), "%.2f").c_str());
    std::printf("resident memory 1 s later, median (lowest-highest):\n"
                "  arraymax %s KiB, minimal text window %s KiB, ratio of each pair %s\n",
                spread(programMemory, "%.0f").c_str(), spread(minimalMemory, "%.0f").c_str(),
                spread(ratios(programMemory, minimalMemory), "%.3f").c_str());
    return 0;
}
