// SPDX-License-Identifier: GPL-3.0-or-later
// Soaks the window with random clicks, keys and ticks, comparing it with the reference
// model after every event. Prints events per second, the number of disagreements and
// the resident memory before and after; each disagreement is printed with its seed and
// the shortest sequence that shows it.
// Usage: model_soak [EVENTS]   (default 1,000,000)
#include "ResidentMemory.h"
#include "model/ModelCheck.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpLook();
    const qint64 wanted = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1'000'000;
    constexpr int sequenceLength = 1000;

    const qint64 residentAtStart = residentKib(QCoreApplication::applicationPid());
    QElapsedTimer clock;
    clock.start();
    qint64 events = 0;
    int disagreements = 0;
    for (quint32 seed = 1; events < wanted; ++seed) {
        const Sequence sequence = randomSequence(seed, sequenceLength);
        if (check(sequence)) {
            ++disagreements;
            const Sequence shortest = shortestDisagreeing(sequence);
            const auto shown = check(shortest);
            std::printf("seed %u disagrees after: %s\n  expected %s\n  actual   %s\n", seed,
                        qPrintable(describe(shortest)), qPrintable(shown->expected.describe()),
                        qPrintable(shown->actual.describe()));
        }
        events += sequenceLength;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("%lld events in %.1f s: %.0f events per second, %d disagreements\n", events, seconds,
                double(events) / seconds, disagreements);
    // Most of the growth is Qt's pixmap cache filling with the style's drawings for each
    // new window, up to its limit; a leak would keep growing past it.
    std::printf(
        "resident memory: %lld KiB at the start, %lld KiB at the end (Qt's pixmap cache may take %d KiB)\n",
        residentAtStart, residentKib(QCoreApplication::applicationPid()), QPixmapCache::cacheLimit());
    return disagreements == 0 ? 0 : 1;
}
