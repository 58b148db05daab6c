// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StepTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// The timer that paces an automatic run, where it differs from a plain QTimer.
class StepTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void enablingAnEnabledTimerKeepsItsInterval()
    {
        StepTimer timer(nullptr);
        timer.setEnabled(true);
        QTest::qWait(300);
        timer.setEnabled(true);
        QVERIFY(timer.enabled());
        QVERIFY2(timer.remaining() <= 750ms, qPrintable(QString::number(timer.remaining().count())));
    }

    void switchingOnAgainStartsAFullInterval()
    {
        StepTimer timer(nullptr);
        timer.setEnabled(true);
        QTest::qWait(300);
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        timer.setEnabled(true);
        QVERIFY2(timer.remaining() >= 950ms, qPrintable(QString::number(timer.remaining().count())));
    }

    void tickComesNoSoonerThanTheInterval()
    {
        StepTimer timer(nullptr);
        QCOMPARE(timer.interval(), 1000);
        QSignalSpy ticks(&timer, &StepTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QVERIFY(ticks.wait(2000));
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    }

    // The system's timer may end its wait early by its own clock (Windows counts in
    // coarser ticks); the step still comes no sooner than the interval.
    void earlySystemTimerDoesNotMakeTheTickEarly()
    {
        StepTimer timer(nullptr);
        auto* systemTimer = timer.findChild<QTimer*>();
        QVERIFY(systemTimer);
        QSignalSpy ticks(&timer, &StepTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(900);
        QMetaObject::invokeMethod(systemTimer, "timeout");
        QCOMPARE(ticks.count(), 0);
        QVERIFY(ticks.wait(1000));
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ticks.count(), 1);
        clock.start();
        QVERIFY(ticks.wait(2000));
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
    }

    // A new interval moves the wait under way to end that long after it began, and
    // every later wait is that long.
    void newIntervalMovesTheWait_data()
    {
        QTest::addColumn<int>("waited");
        QTest::addColumn<int>("interval");
        QTest::newRow("longer") << 300 << 2000;
        QTest::newRow("shorter, not yet due") << 200 << 500;
    }
    void newIntervalMovesTheWait()
    {
        QFETCH(int, waited);
        QFETCH(int, interval);
        StepTimer timer(nullptr);
        // Started before the wait, so that it never measures less than the wait has run.
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(waited);
        timer.setInterval(std::chrono::milliseconds(interval));
        const auto remaining = timer.remaining().count();
        QVERIFY2(remaining <= interval - waited && remaining >= interval - clock.elapsed(),
                 qPrintable(QStringLiteral("%1 ms left after %2").arg(remaining).arg(clock.elapsed())));
        QCOMPARE(timer.interval(), interval);
        timer.setEnabled(false);
        timer.setEnabled(true);
        QVERIFY2(timer.remaining().count() > interval - 50,
                 qPrintable(QString::number(timer.remaining().count())));
    }

    // A wait that has already lasted longer than the new interval ends at once, with
    // one tick; the next comes a whole new interval later.
    void shorterIntervalAlreadyPassedTicksOnce()
    {
        StepTimer timer(nullptr);
        QSignalSpy ticks(&timer, &StepTimer::timeout);
        timer.setEnabled(true);
        QTest::qWait(600);
        timer.setInterval(500ms);
        QVERIFY(ticks.wait(100));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(ticks.wait(1000));
        QCOMPARE(ticks.count(), 2);
        QVERIFY2(clock.elapsed() >= 475, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_MAIN(StepTimerTest)
#include "tst_step_timer.moc"
