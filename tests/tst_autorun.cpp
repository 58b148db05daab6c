// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"
#include "widgets/Look.h"

#include <QElapsedTimer>

// The window's timer, which paces an automatic run: on while the run is automatic,
// re-armed after each step it asks for.
class AutoRunTest : public QObject
{
    Q_OBJECT

private:
    // A tick delivered through the timer's signal, whether the timer runs or not: one
    // already queued when the timer stops still arrives.
    static void tick(WindowDriver& window) { emit window.timer()->timeout(); }

private slots:
    void initTestCase() { setUpLook(); }

    void timerFollowsTheRun_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("Auto runs a step at once and arms the timer")
            << QStringList{"Auto", "tick", "tick"}
            << QStringList{"timer on, line 6, Stop Pause", "timer on, line 7, Stop Pause",
                           "timer on, line 8, Stop Pause"};
        QTest::newRow("Pause, Next, Pause")
            << QStringList{"Auto", "tick", "Pause", "Next", "Pause", "tick"}
            << QStringList{"timer on, line 6, Stop Pause",       "timer on, line 7, Stop Pause",
                           "timer off, line 7, Next Stop Pause", "timer off, line 8, Next Stop Pause",
                           "timer on, line 8, Stop Pause",       "timer on, line 7, Stop Pause"};
        QTest::newRow("Pause in a manual run starts the timer, not a step")
            << QStringList{"Start", "Next", "Pause", "tick"}
            << QStringList{"timer off, line 6, Next Stop Pause", "timer off, line 7, Next Stop Pause",
                           "timer on, line 7, Stop Pause", "timer on, line 8, Stop Pause"};
        QTest::newRow("Stop during an automatic run")
            << QStringList{"Auto", "tick", "Stop"}
            << QStringList{"timer on, line 6, Stop Pause", "timer on, line 7, Stop Pause",
                           "timer off, line 0, Start Auto"};
        QTest::newRow("no step after Stop")
            << QStringList{"Auto", "Stop", "tick"}
            << QStringList{"timer on, line 6, Stop Pause", "timer off, line 0, Start Auto",
                           "timer off, line 0, Start Auto"};
        QTest::newRow("no step after Pause")
            << QStringList{"Auto", "Pause", "tick"}
            << QStringList{"timer on, line 6, Stop Pause", "timer off, line 6, Next Stop Pause",
                           "timer off, line 6, Next Stop Pause"};
        QTest::newRow("Stop while paused")
            << QStringList{"Auto", "Pause", "Stop", "Auto"}
            << QStringList{"timer on, line 6, Stop Pause", "timer off, line 6, Next Stop Pause",
                           "timer off, line 0, Start Auto", "timer on, line 6, Stop Pause"};
    }
    void timerFollowsTheRun()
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
        window.supplyCells({2, 3, 4, 5, 2});
        window.click(QStringLiteral("bbAuto"));
        int steps = 1;
        for (; steps < 100 && window.timer()->enabled(); ++steps)
            tick(window);
        QCOMPARE(steps, 39);
        QCOMPARE(window.runState(), QStringLiteral("timer off, line 0, Start Auto"));
        QCOMPARE(window.screen(),
                 QStringLiteral("    2    3    4    5    2\r\nМаксимум = 5\r\nПрограмма закончена..."));
    }

    // A tick late by 300 ms re-arms the timer: the next step comes a second after this
    // one ends, not a second after the tick that was due.
    void tickRearmsTheTimer()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbAuto"));
        QTest::qWait(300);
        tick(window);
        QVERIFY(window.timer()->enabled());
        QVERIFY2(window.timer()->remaining() > std::chrono::milliseconds(900),
                 qPrintable(QString::number(window.timer()->remaining().count())));
    }

    // One step a second from the end of the last: never early, and late by no more than
    // a loaded machine's event loop can explain.
    void realTicksPaceTheRun()
    {
        WindowDriver window;
        QElapsedTimer clock;
        window.click(QStringLiteral("bbAuto"));
        clock.start();
        for (int line : {7, 8}) {
            QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == line; }, 2000));
            const qint64 pace = clock.restart();
            QVERIFY2(pace >= 975 && pace <= 1300,
                     qPrintable(QStringLiteral("%1 ms to line %2").arg(pace).arg(line)));
        }
    }
};

QTEST_MAIN(AutoRunTest)
#include "tst_autorun.moc"
