// SPDX-License-Identifier: GPL-3.0-or-later
#include "FedRandom.h"
#include "Shown.h"
#include "widgets/Look.h"
#include "widgets/OutputScreen.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

namespace {
// The window's designed size, at 100%.
constexpr QSize designed{849, 562};

QSize expectedSize(int percent)
{
    return {int(std::lround(designed.width() * percent / 100.0)),
            int(std::lround(designed.height() * percent / 100.0))};
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("no screen %s", qPrintable(name));
}

// "Ctrl++", "Ctrl+KP-", "0", ...: a key press as the teacher makes it.
void press(QWidget* window, const QString& key)
{
    Qt::KeyboardModifiers modifiers;
    QString name = key;
    if (name.startsWith(QLatin1String("Ctrl+"))) {
        modifiers |= Qt::ControlModifier;
        name = name.mid(5);
    }
    if (name.startsWith(QLatin1String("KP"))) {
        modifiers |= Qt::KeypadModifier;
        name = name.mid(2);
    }
    const QHash<QString, Qt::Key> keys{
        {"+", Qt::Key_Plus}, {"-", Qt::Key_Minus}, {"=", Qt::Key_Equal}, {"0", Qt::Key_0}};
    QTest::keyClick(window, keys.value(name), modifiers);
}

// The window on a chosen screen, opened as with --zoom.
class ZoomedWindow
{
    FedRandom random;

public:
    ZoomedWindow(const QString& screen, int startPercent)
    {
        QScreen* shownOn = screenNamed(screen);
        window.setScreen(shownOn);
        window.move(shownOn->geometry().center() - QPoint(designed.width() / 2, designed.height() / 2));
        window.startZoomed(startPercent);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
    }

    // Within one pixel of the designed size times the zoom, fixed at that size, and
    // wholly on its screen.
    QString differenceFrom(int percent) const
    {
        const QSize expected = expectedSize(percent);
        const QSize size = window.size();
        if (std::abs(size.width() - expected.width()) > 1 || std::abs(size.height() - expected.height()) > 1)
            return QStringLiteral("%1x%2 where %3% is %4x%5")
                .arg(size.width())
                .arg(size.height())
                .arg(percent)
                .arg(expected.width())
                .arg(expected.height());
        if (window.minimumSize() != size || window.maximumSize() != size)
            return QStringLiteral("not fixed at its size");
        if (!window.QWidget::screen()->availableGeometry().contains(window.frameGeometry()))
            return QStringLiteral("off its screen");
        return {};
    }

    MainWindow window{random.draw()};
};
} // namespace

// Ctrl+plus, Ctrl+minus and Ctrl+0 step the window through 100% to 200%, passing over
// steps the screen cannot hold; the run goes on as if nothing happened.
class ZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void keysStepTheSize_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("percents");
        const QStringList fivePluses{"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++"};
        QTest::newRow("plus up to 200%, then no further")
            << "1920x1200" << 100 << fivePluses << QList<int>{100, 125, 150, 175, 200, 200};
        QTest::newRow("Ctrl+= and the keypad's plus")
            << "1920x1200" << 100 << QStringList{"Ctrl+=", "Ctrl+KP+"} << QList<int>{100, 125, 150};
        QTest::newRow("minus and the keypad's minus down to 100%")
            << "1920x1200" << 200 << QStringList{"Ctrl+-", "Ctrl+KP-", "Ctrl+-", "Ctrl+-", "Ctrl+-"}
            << QList<int>{200, 175, 150, 125, 100, 100};
        QTest::newRow("Ctrl+0 back to 100%")
            << "1920x1200" << 175 << QStringList{"Ctrl+0", "Ctrl+0"} << QList<int>{175, 100, 100};
        QTest::newRow("keys without Ctrl leave the size")
            << "1920x1200" << 150 << QStringList{"+", "KP+", "-", "KP-", "0", "="}
            << QList<int>{150, 150, 150, 150, 150, 150, 150};
        QTest::newRow("1920 x 1080 projector: 200% does not fit")
            << "1920x1080" << 100 << fivePluses << QList<int>{100, 125, 150, 175, 175, 175};
        QTest::newRow("1920 x 1080 projector: --zoom 200 opens at 175%")
            << "1920x1080" << 200 << QStringList{"Ctrl+-"} << QList<int>{175, 150};
        QTest::newRow("1280 x 800 projector: only 125% fits")
            << "1280x800" << 100 << QStringList{"Ctrl++", "Ctrl++", "Ctrl+-"}
            << QList<int>{100, 125, 125, 100};
        QTest::newRow("1280 x 800 projector: --zoom 150 opens at 125%")
            << "1280x800" << 150 << QStringList{"Ctrl+0"} << QList<int>{125, 100};
    }
    void keysStepTheSize()
    {
        QFETCH(QString, screen);
        QFETCH(int, start);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, percents);
        ZoomedWindow zoomed(screen, start);
        QVERIFY2(zoomed.differenceFrom(percents.first()).isEmpty(),
                 qPrintable(zoomed.differenceFrom(percents.first())));
        for (int i = 0; i < keys.size(); ++i) {
            press(&zoomed.window, keys[i]);
            const QString difference = zoomed.differenceFrom(percents[i + 1]);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("after %1: %2").arg(keys[i], difference)));
        }
    }

    // During an automatic run the timer counts on from the last step, and everything
    // the window shows stays.
    void zoomLeavesTheRunAlone()
    {
        ZoomedWindow zoomed(QStringLiteral("1920x1200"), 100);
        auto* timer = zoomed.window.findChild<StepTimer*>(QStringLiteral("Timer1"));
        QTest::mouseClick(zoomed.window.findChild<QPushButton*>(QStringLiteral("bbAuto")), Qt::LeftButton);
        for (int i = 0; i < 12; ++i)
            emit timer->timeout();
        const auto shown = [&] {
            QStringList texts{QString::number(yellowLine(zoomed.window)),
                              zoomed.window.findChild<OutputScreen*>(QStringLiteral("Memo1"))->text()};
            for (QLabel* label : zoomed.window.findChildren<QLabel*>())
                texts << label->text();
            for (QPushButton* button : zoomed.window.findChildren<QPushButton*>())
                texts << QString::number(button->isEnabled());
            return texts;
        };
        const QStringList before = shown();
        QTest::qWait(300);
        press(&zoomed.window, QStringLiteral("Ctrl++"));
        QVERIFY2(zoomed.differenceFrom(125).isEmpty(), qPrintable(zoomed.differenceFrom(125)));
        QVERIFY(timer->enabled());
        QVERIFY2(timer->remaining() < std::chrono::milliseconds(750),
                 qPrintable(QString::number(timer->remaining().count())));
        QCOMPARE(shown(), before);
        press(&zoomed.window, QStringLiteral("Ctrl+0"));
        QCOMPARE(shown(), before);
    }

    // Real ticks: the step after a zoom comes a second after the one before it, as do
    // the steps of a run with no zoom.
    void zoomKeepsThePace()
    {
        ZoomedWindow zoomed(QStringLiteral("1920x1200"), 100);
        QTest::mouseClick(zoomed.window.findChild<QPushButton*>(QStringLiteral("bbAuto")), Qt::LeftButton);
        const auto nextStep = [&](QElapsedTimer& sinceStep) {
            const int line = yellowLine(zoomed.window);
            const bool stepped = QTest::qWaitFor([&] { return yellowLine(zoomed.window) != line; }, 2000);
            const qint64 apart = sinceStep.restart();
            return stepped ? apart : -1;
        };
        QElapsedTimer sinceStep;
        sinceStep.start();
        QVERIFY(nextStep(sinceStep) > 0);
        QTest::qWait(300);
        press(&zoomed.window, QStringLiteral("Ctrl++"));
        const qint64 acrossZoomIn = nextStep(sinceStep);
        QTest::qWait(300);
        press(&zoomed.window, QStringLiteral("Ctrl++"));
        const qint64 acrossZoomInAgain = nextStep(sinceStep);
        const qint64 unzoomed = nextStep(sinceStep);
        qInfo("steps %lld ms and %lld ms apart across a zoom, %lld ms without", acrossZoomIn,
              acrossZoomInAgain, unzoomed);
        for (qint64 apart : {acrossZoomIn, acrossZoomInAgain, unzoomed})
            QVERIFY2(apart >= 990 && apart < 1150, qPrintable(QString::number(apart)));
        QVERIFY2(zoomed.differenceFrom(150).isEmpty(), qPrintable(zoomed.differenceFrom(150)));
    }
};

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
