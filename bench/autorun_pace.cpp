// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the automatic run's pace with the real timer: the time from the end of one
// step to the start of the next, over a whole run. Prints minimum, median and maximum.
#include "run/Random.h"
#include "widgets/Look.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimerEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Marks the moment a timer event reaches any timer, before the tick's step begins.
class TickWatcher : public QObject
{
public:
    explicit TickWatcher(const QElapsedTimer& sharedClock) : clock(sharedClock) {}
    qint64 lastTimerEvent = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            lastTimerEvent = clock.nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpLook();
    MainWindow window(clockSeededRandom());
    window.show();
    auto* timer = window.findChild<StepTimer*>(QStringLiteral("Timer1"));

    QElapsedTimer clock;
    clock.start();
    TickWatcher watcher(clock);
    application.installEventFilter(&watcher);

    std::vector<double> periods;
    qint64 stepEnded = 0;
    // Connected after the window's own handler, so this runs when the step is over.
    QObject::connect(timer, &StepTimer::timeout, &window, [&] {
        periods.push_back(double(watcher.lastTimerEvent - stepEnded) / 1e6);
        stepEnded = clock.nsecsElapsed();
        if (!timer->enabled())
            QApplication::quit();
    });
    window.findChild<QPushButton*>(QStringLiteral("bbAuto"))->click();
    stepEnded = clock.nsecsElapsed();
    QApplication::exec();

    std::printf("periods in order:");
    for (double period : periods)
        std::printf(" %.1f", period);
    std::printf("\n");
    std::sort(periods.begin(), periods.end());
    std::printf("automatic run pace over %zu steps (ms from the end of a step to the start of the next):\n",
                periods.size());
    std::printf("  min %.3f  median %.3f  max %.3f\n", periods.front(), periods[periods.size() / 2],
                periods.back());
    return periods.front() < 1000.0 ? 1 : 0;
}
