// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBesideRun.h"
#include "widgets/Look.h"

#include <QElapsedTimer>

// The window's timer, which paces an automatic run: on while the run is automatic,
// re-armed after each step it asks for.
class AutoRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    // Every command after each way of reaching a state: the window shows what the run
    // shows, its timer on exactly while the run is automatic, so a tick after Stop, Pause
    // or a step back plays nothing.
    void timerFollowsTheRun_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        const std::pair<const char*, QStringList> states[] = {
            {"idle", {}},
            {"manual", {"Start", "Next"}},
            {"automatic", {"Auto", "tick"}},
            {"paused", {"Auto", "tick", "Pause"}},
            {"paused, then Next", {"Auto", "tick", "Pause", "Next"}},
            {"resumed after Next", {"Auto", "tick", "Pause", "Next", "Pause"}},
            {"manual run made automatic", {"Start", "Next", "Pause"}},
            {"stepped back", {"Auto", "tick", "tick", "Back"}},
            {"stopped while automatic", {"Auto", "tick", "Stop"}},
            {"stopped while paused", {"Auto", "Pause", "Stop"}},
        };
        for (const auto& [state, before] : states) {
            for (const char* command : {"Start", "Next", "Stop", "Auto", "Pause", "Back", "tick"})
                QTest::addRow("%s: %s", state, command) << before << QString::fromLatin1(command);
        }
    }
    void timerFollowsTheRun()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        WindowBesideRun both;
        for (const QString& each : before + QStringList{command}) {
            both.command(each);
            QCOMPARE(both.windowShows(), both.runShows());
        }
    }

    // An automatic run to its end, each tick shown as the run shows it; a tick after the
    // end plays nothing.
    void automaticRunMirrorsTheRun()
    {
        WindowBesideRun both;
        both.supplyCells({2, 3, 4, 5, 2});
        both.command(QStringLiteral("Auto"));
        for (int guard = 0; guard < 100 && both.run.run.isAutomatic(); ++guard) {
            both.command(QStringLiteral("tick"));
            QCOMPARE(both.windowShows(), both.runShows());
        }
        both.command(QStringLiteral("tick"));
        QCOMPARE(both.windowShows(), both.runShows());
    }

    // A tick late by 300 ms re-arms the timer: the next step comes a second after this
    // one ends, not a second after the tick that was due.
    void tickRearmsTheTimer()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbAuto"));
        QTest::qWait(300);
        window.tick();
        QVERIFY(window.timer()->enabled());
        QVERIFY2(window.timer()->remaining() > std::chrono::milliseconds(900),
                 qPrintable(QString::number(window.timer()->remaining().count())));
    }

    // The pace keys before and during a run: the timer's interval, the pace shown beside
    // the buttons, and no step played.
    void paceKeys_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("shown");
        const QStringList idle, automatic{"bbAuto"};
        const int minus = Qt::Key_Minus, plus = Qt::Key_Plus;
        QTest::newRow("minus before a run")
            << idle << QList<int>{minus} << int(Qt::NoModifier) << 2000 << "Темп: 2 секунды на шаг.";
        QTest::newRow("plus during a run") << automatic << QList<int>{plus} << int(Qt::NoModifier) << 500
                                           << "Темп: 0,5 секунды на шаг, самый быстрый.";
        // A US or Russian keyboard types plus as Shift and the = key.
        QTest::newRow("plus typed with Shift") << automatic << QList<int>{plus} << int(Qt::ShiftModifier)
                                               << 500 << "Темп: 0,5 секунды на шаг, самый быстрый.";
        QTest::newRow("equals, plus without Shift")
            << automatic << QList<int>{int(Qt::Key_Equal)} << int(Qt::NoModifier) << 500
            << "Темп: 0,5 секунды на шаг, самый быстрый.";
        QTest::newRow("keypad minus")
            << automatic << QList<int>{minus} << int(Qt::KeypadModifier) << 2000 << "Темп: 2 секунды на шаг.";
        QTest::newRow("keypad plus") << idle << QList<int>{plus} << int(Qt::KeypadModifier) << 500
                                     << "Темп: 0,5 секунды на шаг, самый быстрый.";
        QTest::newRow("minus past the slowest") << automatic << QList<int>(5, minus) << int(Qt::NoModifier)
                                                << 5000 << "Темп: 5 секунд на шаг, самый медленный.";
    }
    void paceKeys()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(int, interval);
        QFETCH(QString, shown);
        WindowDriver window;
        for (const QString& button : clicks)
            window.click(button);
        const QString before = window.runState();
        for (int key : keys)
            pressKey(&window.mainWindow, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.timer()->interval(), interval);
        QLabel* notice = window.label(QStringLiteral("paceNotice"));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), shown);
        QCOMPARE(window.runState(), before);
    }

    // A new pace moves the wait under way: the next step comes that long after the end
    // of the last, and every wait after it is that long.
    void newPaceMovesTheWait()
    {
        WindowDriver window;
        // Started before the click that starts the wait, so that it never measures less
        // than the wait has run (started after, it failed under Wine by 2 ms).
        QElapsedTimer clock;
        clock.start();
        window.click(QStringLiteral("bbAuto"));
        QTest::qWait(300);
        pressKey(&window.mainWindow, Qt::Key_Minus);
        const auto remaining = window.timer()->remaining().count();
        QVERIFY2(remaining <= 1700 && remaining >= 2000 - clock.elapsed(),
                 qPrintable(QStringLiteral("%1 ms left").arg(remaining)));
        window.tick();
        QVERIFY2(window.timer()->remaining().count() > 1900,
                 qPrintable(QString::number(window.timer()->remaining().count())));
    }

    // A faster pace whose wait has already passed plays the next step at once, then
    // waits the new pace: one step, not a burst.
    void fasterPaceAfterItsWaitPlaysOneStep()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbAuto"));
        QTest::qWait(700);
        QElapsedTimer clock;
        clock.start();
        pressKey(&window.mainWindow, Qt::Key_Plus);
        QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == 7; }, 300));
        QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == 8; }, 1000));
        QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    }

    // Real ticks at the fastest and at a slow pace set before the run: each step that
    // long after the last, never early.
    void realTicksKeepThePace_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("pace");
        QTest::newRow("0.5 s") << QList<int>{int(Qt::Key_Plus)} << 500;
        QTest::newRow("3 s") << QList<int>{int(Qt::Key_Minus), int(Qt::Key_Minus)} << 3000;
    }
    void realTicksKeepThePace()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, pace);
        WindowDriver window;
        for (int key : keys)
            pressKey(&window.mainWindow, Qt::Key(key));
        QElapsedTimer clock;
        window.click(QStringLiteral("bbAuto"));
        clock.start();
        for (int line : {7, 8}) {
            QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == line; }, 2 * pace));
            const qint64 took = clock.restart();
            QVERIFY2(took >= pace - 25 && took <= pace + 300,
                     qPrintable(QStringLiteral("%1 ms to line %2").arg(took).arg(line)));
        }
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
