// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"
#include "platform/Look.h"
#include "platform/TTimer.h"

// Runs paced by the timer: Auto, Pause, ticks, and how they mix with Next and Stop.
class AutoRunTest : public QObject
{
    Q_OBJECT

private:
    static TTimer* timer(const WindowDriver& window)
    {
        return window.control<TTimer>(QStringLiteral("Timer1"));
    }

    // The tick that falls due next, delivered through the timer's signal as Qt delivers
    // it: only while the timer runs.
    static void tick(WindowDriver& window)
    {
        if (timer(window)->enabled())
            emit timer(window)->timeout();
    }

private slots:
    void initTestCase() { setUpLook(); }

    void commands_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("Auto runs a step at once and arms the timer")
            << QStringList{"Auto", "tick", "tick"}
            << QStringList{"auto, timer on, line 6, Stop Pause", "auto, timer on, line 7, Stop Pause",
                           "auto, timer on, line 8, Stop Pause"};
        QTest::newRow("Pause, Next, Pause")
            << QStringList{"Auto", "tick", "Pause", "Next", "Pause", "tick"}
            << QStringList{
                   "auto, timer on, line 6, Stop Pause",         "auto, timer on, line 7, Stop Pause",
                   "manual, timer off, line 7, Next Stop Pause", "manual, timer off, line 8, Next Stop Pause",
                   "auto, timer on, line 8, Stop Pause",         "auto, timer on, line 7, Stop Pause"};
        QTest::newRow("Pause in a manual run starts the timer, not a step")
            << QStringList{"Start", "Next", "Pause", "tick"}
            << QStringList{"manual, timer off, line 6, Next Stop Pause",
                           "manual, timer off, line 7, Next Stop Pause", "auto, timer on, line 7, Stop Pause",
                           "auto, timer on, line 8, Stop Pause"};
        QTest::newRow("Stop during an automatic run")
            << QStringList{"Auto", "tick", "Stop"}
            << QStringList{"auto, timer on, line 6, Stop Pause", "auto, timer on, line 7, Stop Pause",
                           "manual, timer off, line 0, Start Auto"};
        QTest::newRow("no step after Stop")
            << QStringList{"Auto", "Stop", "tick"}
            << QStringList{"auto, timer on, line 6, Stop Pause", "manual, timer off, line 0, Start Auto",
                           "manual, timer off, line 0, Start Auto"};
        QTest::newRow("no step after Pause")
            << QStringList{"Auto", "Pause", "tick"}
            << QStringList{"auto, timer on, line 6, Stop Pause", "manual, timer off, line 6, Next Stop Pause",
                           "manual, timer off, line 6, Next Stop Pause"};
        QTest::newRow("Stop while paused")
            << QStringList{"Auto", "Pause", "Stop", "Auto"}
            << QStringList{"auto, timer on, line 6, Stop Pause", "manual, timer off, line 6, Next Stop Pause",
                           "manual, timer off, line 0, Start Auto", "auto, timer on, line 6, Stop Pause"};
    }
    void commands()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, states);
        const QHash<QString, QString> buttons{{"Auto", "bbAuto"},
                                              {"Pause", "bbPauseAuto"},
                                              {"Next", "bbNext"},
                                              {"Start", "bbStart"},
                                              {"Stop", "bbStop"}};
        WindowDriver window;
        QStringList seen;
        for (const QString& command : commands) {
            if (command == QLatin1String("tick"))
                tick(window);
            else
                window.click(buttons.value(command));
            seen << window.runState();
        }
        QCOMPARE(seen, states);
    }

    void automaticRunEndsByItself()
    {
        WindowDriver window;
        WindowDriver::supplyCells({2, 3, 4, 5, 2});
        window.click(QStringLiteral("bbAuto"));
        int steps = 1;
        for (; steps < 100 && timer(window)->enabled(); ++steps)
            tick(window);
        QCOMPARE(steps, 39);
        QCOMPARE(window.runState(), QStringLiteral("manual, timer off, line 0, Start Auto"));
        QCOMPARE(window.screen(),
                 QStringLiteral("    2    3    4    5    2\r\nМаксимум = 5\r\nПрограмма закончена..."));
    }

    void realTicksPaceTheRun()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbAuto"));
        QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == 7; }, 2000));
        QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == 8; }, 2000));
    }
};

QTEST_MAIN(AutoRunTest)
#include "tst_autorun.moc"
