// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expected.h"
#include "WindowDriver.h"
#include "widgets/Announcement.h"
#include "widgets/Look.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>

// What a screen reader hears during a run, on the accessibility bus of a session
// (accessibility_bus.sh provides one): the test listens as Orca does, asking the AT-SPI
// registry for the events it wants.
class AnnouncementsTest : public QObject
{
    Q_OBJECT

private:
    struct Heard
    {
        QString text;
        int politeness = 0; // 1 polite, 2 assertive
        qint64 at = 0;      // ms on `clock`
    };
    QList<Heard> heard;
    // Said only to learn that Qt's bridge sends; not counted as heard.
    const QString probe = QStringLiteral("проверка");
    bool probeHeard = false;
    QElapsedTimer clock;
    QDBusConnection bus{QString()};

    static QString accessibilityBusAddress()
    {
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        return address.isValid() ? address.value() : QString();
    }

    // Registers `event` ("object:announcement") with the registry and records every
    // signal `member` of AT-SPI's object events.
    bool listen(const QString& event, const QString& member)
    {
        const QString address = accessibilityBusAddress();
        if (address.isEmpty())
            return false;
        bus = QDBusConnection::connectToBus(address, QStringLiteral("screen reader"));
        QDBusMessage registration = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registration << event;
        return bus.call(registration).type() == QDBusMessage::ReplyMessage &&
               bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), member, this,
                           SLOT(hear(QDBusMessage)));
    }

    // Qt's bridge learns of a new listener from the registry in its own time: a probe
    // said until it is heard shows the bridge sends.
    bool waitUntilHeard(QWidget* window)
    {
        return QTest::qWaitFor(
            [&] {
                announce(window, probe);
                QTest::qWait(50);
                return probeHeard;
            },
            10000);
    }

    QStringList texts() const
    {
        QStringList said;
        for (const Heard& each : heard)
            said << each.text;
        return said;
    }

private slots:
    void hear(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        if (arguments.size() < 4)
            return;
        const QString text = arguments[3].value<QDBusVariant>().variant().toString();
        if (text == probe)
            probeHeard = true;
        else
            heard << Heard{text, arguments[1].toInt(), clock.elapsed()};
    }

    // As a screen reader does, before the program starts.
    void initTestCase()
    {
        setUpLook();
        clock.start();
        QVERIFY2(listen(QStringLiteral("object:announcement"), QStringLiteral("Announcement")),
                 "no accessibility bus: run under accessibility_bus.sh");
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(bus.name()); }

    // Each test waits for a probe of its own, behind whatever the test before said.
    void cleanup()
    {
        heard.clear();
        probeHeard = false;
    }

    // Qt 6.8 and newer: one polite announcement per step, from the window.
    void wholeRunAnnounced()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4 announces nothing
        QSKIP("Qt before 6.8 sends no accessible announcements; the window sends none either");
#endif
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        QVERIFY2(waitUntilHeard(&window.mainWindow), "Qt's bridge sent no announcement");

        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        QVERIFY(QTest::qWaitFor([&] { return heard.size() >= expectedAnnouncements.size(); }, 5000));
        QCOMPARE(texts(), expectedAnnouncements);
        for (const Heard& each : heard)
            QCOMPARE(each.politeness, 1);
    }

    // An automatic run tells that it began, then the values drawn, each on the bus before
    // the next step is played; the loop's steps between them say nothing.
    void automaticRunKeepsUp()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4 announces nothing
        QSKIP("Qt before 6.8 sends no accessible announcements; the window sends none either");
#endif
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        QVERIFY(waitUntilHeard(&window.mainWindow));

        QList<qint64> played;
        connect(window.timer(), &StepTimer::timeout, this, [&] { played << clock.elapsed(); });
        played << clock.elapsed();
        window.click(QStringLiteral("bbAuto"));
        // The values are drawn by steps 2, 4, 6 and 8.
        const int values = 4;
        QVERIFY(
            QTest::qWaitFor([&] { return heard.size() > values && played.size() > 2 * values + 1; }, 15000));
        window.click(QStringLiteral("bbStop"));
        QCOMPARE(texts().mid(0, values + 1), expectedAutomaticAnnouncements.mid(0, values + 1));
        qint64 latest = 0;
        for (int value = 0; value < values; ++value) {
            const int step = 2 + 2 * value;
            const Heard& drawn = heard[value + 1];
            latest = std::max(latest, drawn.at - played[step]);
            QVERIFY2(drawn.at < played[step + 1], qPrintable(QStringLiteral("step %1 heard late").arg(step)));
        }
        qInfo("longest wait from a step to its announcement on the bus: %lld ms",
              static_cast<long long>(latest));
    }

    // F9 tells the step now shown in full, as often as the pupil asks.
    void stepInFullOnRequest()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4 announces nothing
        QSKIP("Qt before 6.8 sends no accessible announcements; the window sends none either");
#endif
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        QVERIFY(waitUntilHeard(&window.mainWindow));
        // What the test before said has reached the bus before the probe.
        heard.clear();
        window.click(QStringLiteral("bbStart"));
        window.click(QStringLiteral("bbNext"));
        window.click(QStringLiteral("bbNext"));
        // With no window manager the window is not active until asked, and its keys are
        // not its own until it is.
        window.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        pressKey(&window.mainWindow, Qt::Key_F9);
        pressKey(&window.mainWindow, Qt::Key_F9);
        const QString inFull = QStringLiteral("Строка 8, m x присвоить random 4 плюс 2. Случайно M1 = 3.");
        const QStringList expected = expectedAnnouncements.mid(0, 3) + QStringList{inFull, inFull};
        QVERIFY(QTest::qWaitFor([&] { return heard.size() >= expected.size(); }, 5000));
        QTest::qWait(200);
        QCOMPARE(texts().join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
    }
};

QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
