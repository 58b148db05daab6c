// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/Pace.h"

#include <QTest>

using namespace std::chrono_literals;

// The pace of an automatic run, with no window: the paces the keys step through, their
// ends, what is shown and said of each, and the paces the command line takes.
class PaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists key steps taken from a fresh Pace, then the interval and the two texts
    // expected at the end. The steps run 500, 1000, 2000, 3000, 5000 ms, with 1000 as the start.
    void changes_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said"); // short, with no colon for a screen reader to name
        QTest::newRow("at start-up") << QStringList{} << 1000 << "Темп: 1 секунда на шаг."
                                     << "1 секунда на шаг.";
        QTest::newRow("slower") << QStringList{"slower"} << 2000 << "Темп: 2 секунды на шаг."
                                << "2 секунды на шаг.";
        QTest::newRow("slower twice") << QStringList{"slower", "slower"} << 3000 << "Темп: 3 секунды на шаг."
                                      << "3 секунды на шаг.";
        // Three steps from 1000 go 2000, 3000, 5000; there is no stop at 4000. The texts change
        // form at either end to say that the limit is reached.
        QTest::newRow("slowest") << QStringList(3, "slower") << 5000
                                 << "Темп: 5 секунд на шаг, самый медленный."
                                 << "5 секунд, предел.";
        QTest::newRow("no slower than the slowest")
            << QStringList(5, "slower") << 5000 << "Темп: 5 секунд на шаг, самый медленный."
            << "5 секунд, предел.";
        // The third "slower" reaches 5000 and the fourth changes nothing. One "faster" then gives
        // 3000 at once, so steps beyond an end are not saved up to be undone later.
        QTest::newRow("back from the slowest")
            << QStringList{"slower", "slower", "slower", "slower", "faster"} << 3000
            << "Темп: 3 секунды на шаг."
            << "3 секунды на шаг.";
        QTest::newRow("fastest") << QStringList{"faster"} << 500 << "Темп: 0,5 секунды на шаг, самый быстрый."
                                 << "Полсекунды, предел.";
        QTest::newRow("no faster than the fastest")
            << QStringList(3, "faster") << 500 << "Темп: 0,5 секунды на шаг, самый быстрый."
            << "Полсекунды, предел.";
        // The same at the other end: 500, still 500, then back to 1000.
        QTest::newRow("back from the fastest")
            << QStringList{"faster", "faster", "slower"} << 1000 << "Темп: 1 секунда на шаг."
            << "1 секунда на шаг.";
    }
    void changes()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, milliseconds);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        Pace pace;
        // Anything but "slower" counts as faster, so a new row must spell that word exactly.
        for (const QString& change : changes)
            change == QLatin1String("slower") ? pace.slower() : pace.faster();
        QCOMPARE(pace.interval(), std::chrono::milliseconds(milliseconds));
        QCOMPARE(pace.description(), shown);
        QCOMPARE(pace.announcement(), said);
    }

    // Texts for stepNamed, given in seconds. A number is accepted when it equals one of the steps;
    // it is not rounded to the nearest, so 4 is refused though 3 and 5 are paces.
    void named_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("milliseconds"); // 0: not a pace
        QTest::newRow("half a second") << "0.5" << 500;
        QTest::newRow("without the zero") << ".5" << 500;
        QTest::newRow("one") << "1" << 1000;
        QTest::newRow("one, with a decimal") << "1.0" << 1000;
        QTest::newRow("two") << "2" << 2000;
        QTest::newRow("three") << "3" << 3000;
        QTest::newRow("five") << "5" << 5000;
        QTest::newRow("between two paces") << "4" << 0;
        QTest::newRow("faster than the fastest") << "0.25" << 0;
        QTest::newRow("slower than the slowest") << "10" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-1" << 0;
        // The decimal sign here is a point, although the shown description writes 0,5 with a
        // comma.
        QTest::newRow("decimal comma") << "0,5" << 0;
        // Read as 500 seconds, far beyond the slowest step, and not as the half-second pace.
        QTest::newRow("milliseconds") << "500" << 0;
        QTest::newRow("a word") << "slow" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void named()
    {
        QFETCH(QString, seconds);
        QFETCH(int, milliseconds);
        const std::optional<Pace::Interval> pace = Pace::stepNamed(seconds);
        // An empty optional becomes 0 ms, which matches the rows that hold 0.
        QCOMPARE(pace.value_or(0ms), std::chrono::milliseconds(milliseconds));
    }

    // A pace started at 3000 ms takes its place among the steps, so one step faster lands on 2000
    // ms, just as it would after two "slower" steps from the default.
    void startsWhereAsked()
    {
        Pace pace(3000ms);
        QCOMPARE(pace.interval(), 3000ms);
        pace.faster();
        QCOMPARE(pace.interval(), 2000ms);
    }
};

// Runs with a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(PaceTest)
#include "tst_pace.moc"
