// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StepTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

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
};

QTEST_MAIN(StepTimerTest)
#include "tst_step_timer.moc"
