// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one step including its repaint, per kind of step: the Next handler, then
// the event processing that paints the changed labels and flushes them to the screen.
// Prints the median and 99th percentile per statement shown, in microseconds.
// Usage: step_cost [RUNS]   (on any Qt platform; the figures mean most on xcb)
#include "Shown.h"
#include "widgets/Look.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace {
const std::map<int, const char*> statements = {
    {6, "randomize"},           {7, "for x := 1 to 5 (fill)"},
    {8, "m[x] := random(4)+2"}, {9, "for x := 1 to 5 (write)"},
    {10, "write(m[x]:5)"},      {11, "writeln"},
    {12, "max := m[1]"},        {13, "for x := 2 to 5"},
    {14, "if m[x] > max"},      {15, "max := m[x]"},
    {16, "writeln(max)"},       {0, "end of program (Stop)"},
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpLook();
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    std::mt19937 random(1);
    MainWindow window(
        [&random](int range) { return std::uniform_int_distribution<int>(0, range - 1)(random); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Their clicked signals, as a click ends in, without the press and release repaints.
    auto* start = window.findChild<QPushButton*>(QStringLiteral("bbStart"));
    auto* next = window.findChild<QPushButton*>(QStringLiteral("bbNext"));

    std::map<int, std::vector<double>> costs;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        clock.start();
        emit start->clicked();
        QApplication::processEvents();
        costs[yellowLine(window)].push_back(double(clock.nsecsElapsed()) / 1e3);
        while (next->isEnabled()) {
            clock.start();
            emit next->clicked();
            QApplication::processEvents();
            costs[yellowLine(window)].push_back(double(clock.nsecsElapsed()) / 1e3);
        }
    }

    std::printf("one step with its repaint (%s, %d runs), microseconds:\n",
                qPrintable(QGuiApplication::platformName()), runs);
    double worstMedian = 0;
    for (const auto& [line, name] : statements) {
        std::vector<double>& values = costs[line];
        if (values.empty())
            continue;
        std::sort(values.begin(), values.end());
        const double median = values[values.size() / 2];
        worstMedian = std::max(worstMedian, median);
        std::printf("  line %2d %-26s median %7.1f  p99 %7.1f  (%zu steps)\n", line, name, median,
                    values[values.size() * 99 / 100], values.size());
    }
    std::printf("  slowest kind, median: %.1f us\n", worstMedian);
    return 0;
}
