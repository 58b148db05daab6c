// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignColors.h"
#include "FedRandom.h"
#include "Keyboard.h"
#include "Pixels.h"
#include "Shown.h"
#include "Surroundings.h"
#include "TraceOpenWhenAsked.h"
#include "widgets/Look.h"
#include "widgets/OutputScreen.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <cmath>

namespace {
// The window's designed size, at 100%.
constexpr QSize designed{849, 562};

QSize expectedSize(int percent)
{
    // std::lround rounds halves away from zero, so 125% gives 849 × 1.25 = 1061.25, taken as 1061,
    // and 562 × 1.25 = 702.5, taken as 703.
    return {int(std::lround(designed.width() * percent / 100.0)),
            int(std::lround(designed.height() * percent / 100.0))};
}

QScreen* screenNamed(const QString& name)
{
    // The tests name their screens by size, such as "1920x1200", so the platform plugin has to
    // offer screens with those names. qFatal ends the whole run when one is absent, which is why
    // nothing is returned after it.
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
    pressKey(window, keys.value(name), modifiers);
}

// The pixel size of the tooltip a button shows when the pointer rests on it, 0 for none.
int toolTipPixelSize(QWidget* button)
{
    const QPoint over = button->rect().center();
    QHelpEvent rest(QEvent::ToolTip, over, button->mapToGlobal(over));
    QApplication::sendEvent(button, &rest);
    int size = 0;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->inherits("QTipLabel") && shown->isVisible())
            size = QFontInfo(shown->font()).pixelSize();
    }
    QToolTip::hideText();
    return size;
}

// The rows of a button's grab that hold dark grey ink inside its border: its image's
// height, as the caption is shorter than the image at every zoom.
int imageInkHeight(QWidget* button)
{
    const QImage image = button->grab().toImage();
    int top = -1;
    int bottom = -1;
    for (int y = 3; y < image.height() - 3; ++y) {
        if (pixelsOf(image, QRect(3, y, image.width() - 6, 1), darkGrey) > 0) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// "A|B" for each two controls of one parent whose places touch edge to edge; "A&B" for
// each two that overlap.
QStringList meetings(const QWidget& window)
{
    QStringList met;
    QList<const QWidget*> parents{&window};
    for (const QWidget* widget : window.findChildren<QWidget*>())
        parents << widget;
    // The window itself is the first parent, followed by its descendants at every depth. Taking
    // direct children at each level keeps both rectangles of a pair in the same parent's
    // coordinates, without which their places could not be compared.
    for (const QWidget* parent : parents) {
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : children) {
            for (const QWidget* b : children) {
                // Nameless widgets cannot be reported and are passed over. Requiring the first
                // name to sort before the second lists a pair once rather than twice, and keeps a
                // widget from being paired with itself.
                if (a->objectName().isEmpty() || b->objectName().isEmpty() ||
                    a->objectName() >= b->objectName())
                    continue;
                const QRect p = a->geometry();
                const QRect q = b->geometry();
                // Overlap is tested first because overlapping rectangles would pass the touching
                // test too. For touching, one rectangle grows a pixel to the right and downwards:
                // with x from 0 to 9 it reaches 10 and so meets a neighbour starting at 10. Both
                // orders are tried, since the neighbour may lie on either side. Rectangles that
                // meet just at a corner count as touching.
                if (p.intersects(q))
                    met << a->objectName() + QLatin1Char('&') + b->objectName();
                else if (p.adjusted(0, 0, 1, 1).intersects(q) || q.adjusted(0, 0, 1, 1).intersects(p))
                    met << a->objectName() + QLatin1Char('|') + b->objectName();
            }
        }
    }
    // Sorting makes the lists of two windows comparable whatever order their children are found
    // in.
    met.sort();
    return met;
}

// The window on a chosen screen, opened as with --zoom.
class ZoomedWindow
{
    // Declared before the window because members are initialised in order of declaration, and the
    // window's initialiser calls draw() on it. It is also destroyed after the window.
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
        arrangeSurroundings(window);
        openTraceWhenAsked(&window);
    }

    // Within one pixel of the designed size times the zoom, fixed at that size, and
    // wholly on its screen.
    QString differenceFrom(int percent) const
    {
        // Returns an empty string when everything agrees, otherwise a description of the first
        // difference found, which the callers print as the failure message.
        const QSize expected = expectedSize(percent);
        const QSize size = window.size();
        // The pixel of tolerance leaves the rounding of halves open: at 125% a height of 702
        // passes as well as 703.
        if (std::abs(size.width() - expected.width()) > 1 || std::abs(size.height() - expected.height()) > 1)
            return QStringLiteral("%1x%2 where %3% is %4x%5")
                .arg(size.width())
                .arg(size.height())
                .arg(percent)
                .arg(expected.width())
                .arg(expected.height());
        // Equal minimum and maximum sizes are what keep the user from resizing the window, and
        // they have to follow each zoom step.
        if (window.minimumSize() != size || window.maximumSize() != size)
            return QStringLiteral("not fixed at its size");
        // The frame's rectangle includes the title bar and borders, and the available area leaves
        // out space the desktop reserves, so this asks for more than the contents fitting the
        // screen. The qualified call reaches QWidget's screen() whatever MainWindow declares under
        // that name.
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
    // Qt Test runs this once before the first test function, so the look is in place before a
    // window is built.
    void initTestCase() { setUpLook(); }

    void keysStepTheSize_data()
    {
        // "percents" holds one entry more than "keys": the first is the size on opening, and entry
        // i + 1 is the size after key i.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("percents");
        const QStringList fivePluses{"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++"};
        QTest::newRow("plus up to 200%, then no further")
            << "1920x1200" << 100 << fivePluses << QList<int>{100, 125, 150, 175, 200, 200};
        QTest::newRow("Ctrl+= and the keypad's plus")
            << "1920x1200" << 100 << QStringList{"Ctrl+=", "Ctrl+KP+"} << QList<int>{100, 125, 150};
        // Five presses from 200% reach 100% at the fourth, and the fifth must change nothing.
        QTest::newRow("minus and the keypad's minus down to 100%")
            << "1920x1200" << 200 << QStringList{"Ctrl+-", "Ctrl+KP-", "Ctrl+-", "Ctrl+-", "Ctrl+-"}
            << QList<int>{200, 175, 150, 125, 100, 100};
        QTest::newRow("Ctrl+0 back to 100%")
            << "1920x1200" << 175 << QStringList{"Ctrl+0", "Ctrl+0"} << QList<int>{175, 100, 100};
        QTest::newRow("keys without Ctrl leave the size")
            << "1920x1200" << 150 << QStringList{"+", "KP+", "-", "KP-", "0", "="}
            << QList<int>{150, 150, 150, 150, 150, 150, 150};
        // At 200% the window would be 562 × 2 = 1124 pixels high, more than 1080. At 175% it is
        // about 984, which fits, so the last two presses have no effect.
        QTest::newRow("1920 x 1080 projector: 200% does not fit")
            << "1920x1080" << 100 << fivePluses << QList<int>{100, 125, 150, 175, 175, 175};
        // A starting zoom that does not fit falls back to the largest step that does, and the next
        // minus counts from there: 175% to 150%, not 200% to 175%.
        QTest::newRow("1920 x 1080 projector: --zoom 200 opens at 175%")
            << "1920x1080" << 200 << QStringList{"Ctrl+-"} << QList<int>{175, 150};
        // At 150% the width of about 1274 would fit in 1280, but the height of 843 exceeds 800.
        // The closing minus goes straight to 100%, showing that the refused plus was not
        // remembered.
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
        // The opening size is checked before a key is pressed, so a wrong start is not blamed on
        // the first key.
        QVERIFY2(zoomed.differenceFrom(percents.first()).isEmpty(),
                 qPrintable(zoomed.differenceFrom(percents.first())));
        for (int i = 0; i < keys.size(); ++i) {
            press(&zoomed.window, keys[i]);
            const QString difference = zoomed.differenceFrom(percents[i + 1]);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("after %1: %2").arg(keys[i], difference)));
        }
    }

    // At each step the text grows with the window: the design's pixel sizes times the
    // factor; the panels' bevels widen from 150%; and controls that touch or overlap at
    // 100% touch or overlap alike, no more and no less.
    void everythingInProportion_data()
    {
        QTest::addColumn<int>("percent");
        // The bevel is one designed pixel times the factor, rounded: 1.25 gives 1, while 1.5, 1.75
        // and 2 give 2.
        QTest::addColumn<int>("bevel");
        QTest::newRow("125%") << 125 << 1;
        QTest::newRow("150%") << 150 << 2;
        QTest::newRow("175%") << 175 << 2;
        QTest::newRow("200%") << 200 << 2;
    }
    void everythingInProportion()
    {
        QFETCH(int, percent);
        QFETCH(int, bevel);
        // The window at 100% is the reference for which controls meet; the other one is measured.
        ZoomedWindow normal(QStringLiteral("1920x1200"), 100);
        ZoomedWindow zoomed(QStringLiteral("1920x1200"), percent);
        QVERIFY2(zoomed.differenceFrom(percent).isEmpty(), qPrintable(zoomed.differenceFrom(percent)));

        // The design's text sizes: the listing 24 px, the boxes 64, the captions and index
        // digits 19, the screen 27, the buttons and the credit line 11.
        const QHash<QString, int> textSizes{{"code1", 24},       {"code17", 24}, {"m1", 64},
                                            {"xx", 64},          {"lMax", 64},   {"Label6", 19},
                                            {"Label1", 19},      {"Memo1", 27},  {"bbStart", 11},
                                            {"bbPauseAuto", 11}, {"Label9", 11}};
        QStringList sizes;
        QStringList expected;
        for (auto text = textSizes.cbegin(); text != textSizes.cend(); ++text) {
            // QFontInfo reports the size of the font really used, which may differ from the size
            // asked for. The expected sizes round like the window's: at 125%, 19 becomes 23.75 and
            // so 24, and 11 becomes 13.75 and so 14.
            const QFont font = zoomed.window.findChild<QWidget*>(text.key())->font();
            sizes << QStringLiteral("%1 %2 px").arg(text.key()).arg(QFontInfo(font).pixelSize());
            expected << QStringLiteral("%1 %2 px")
                            .arg(text.key())
                            .arg(std::lround(text.value() * percent / 100.0));
        }
        QCOMPARE(sizes, expected);

        // The command bar's bevel, counted in shadow rows at its bottom edge.
        auto* bar = zoomed.window.findChild<QFrame*>(QStringLiteral("Panel6"));
        // grab() takes window coordinates while geometry() is relative to the parent, so this
        // frames the bar as long as it is a direct child of the window.
        const QImage image = zoomed.window.grab(bar->geometry()).toImage();
        int shadowRows = 0;
        // Counts upwards from the bottom row in the middle column until the colour changes. The
        // height check ends the count if the whole column has the shadow colour.
        while (shadowRows < image.height() &&
               image.pixelColor(image.width() / 2, image.height() - 1 - shadowRows).rgb() ==
                   Color::btnShadow().rgb())
            ++shadowRows;
        QCOMPARE(shadowRows, bevel);

        QCOMPARE(meetings(zoomed.window), meetings(normal.window));
    }

    // The button images grow with the zoom: each button's image at the design's 24 px
    // times the factor, and drawn so, the image's ink as tall as at 100% times the
    // factor on every button, each measured once a click has enabled it (a disabled
    // button shows no image).
    void imagesFollowTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("imageSize");
        QTest::newRow("125%") << 125 << 30;
        QTest::newRow("150%") << 150 << 36;
        QTest::newRow("175%") << 175 << 42;
        QTest::newRow("200%") << 200 << 48;
    }
    void imagesFollowTheZoom()
    {
        QFETCH(int, percent);
        QFETCH(int, imageSize);
        ZoomedWindow normal(QStringLiteral("1920x1200"), 100);
        ZoomedWindow zoomed(QStringLiteral("1920x1200"), percent);
        const QStringList names{"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};
        QStringList sizes;
        QStringList expectedSizes;
        for (const QString& name : names) {
            const QSize icon = zoomed.window.findChild<QPushButton*>(name)->iconSize();
            sizes << QStringLiteral("%1 %2x%3").arg(name).arg(icon.width()).arg(icon.height());
            expectedSizes << QStringLiteral("%1 %2x%2").arg(name).arg(imageSize);
        }
        QCOMPARE(sizes, expectedSizes);

        QStringList drawn;
        QStringList expectedDrawn;
        QStringList measured;
        // At the start, after Start and during an automatic run, each window alike.
        for (const char* click : {"", "bbStart", "bbAuto"}) {
            for (ZoomedWindow* window : {&normal, &zoomed}) {
                if (*click)
                    QTest::mouseClick(window->window.findChild<QPushButton*>(QLatin1String(click)),
                                      Qt::LeftButton);
            }
            for (const QString& name : names) {
                auto* button = zoomed.window.findChild<QPushButton*>(name);
                if (measured.contains(name) || !button->isEnabled())
                    continue;
                measured << name;
                const int atNormal = imageInkHeight(normal.window.findChild<QPushButton*>(name));
                const int expected = int(std::lround(atNormal * percent / 100.0));
                const int ink = imageInkHeight(button);
                // Within 2 px of the expected height, written as the height expected.
                drawn << QStringLiteral("%1 %2 px")
                             .arg(name)
                             .arg(std::abs(ink - expected) <= 2 ? expected : ink);
                expectedDrawn << QStringLiteral("%1 %2 px").arg(name).arg(expected);
            }
        }
        QCOMPARE(measured.size(), names.size());
        QCOMPARE(drawn, expectedDrawn);
    }

    // The pace notice and the buttons' tooltips are drawn at the zoom's size: the notice
    // at the design's 19 px times the factor, with the longest pace whole, beside the
    // buttons and over none of them; a tooltip at the desktop's size times the factor.
    void noticesAtTheZoomsSize_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100%") << 100;
        QTest::newRow("150%") << 150;
        QTest::newRow("200%") << 200;
    }
    void noticesAtTheZoomsSize()
    {
        QFETCH(int, percent);
        const int desktopToolTip = [] {
            ZoomedWindow normal(QStringLiteral("1920x1200"), 100);
            return toolTipPixelSize(normal.window.findChild<QWidget*>(QStringLiteral("bbAuto")));
        }();
        QVERIFY(desktopToolTip > 0);
        ZoomedWindow zoomed(QStringLiteral("1920x1200"), percent);
        for (int fastest = 0; fastest < 3; ++fastest)
            press(&zoomed.window, QStringLiteral("+"));
        auto* notice = zoomed.window.findChild<QLabel*>(QStringLiteral("paceNotice"));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Темп: 0,5 секунды на шаг, самый быстрый."));
        QCOMPARE(QFontInfo(notice->font()).pixelSize(), int(std::lround(19 * percent / 100.0)));
        QVERIFY2(QFontMetrics(notice->font()).horizontalAdvance(notice->text()) + notice->indent() <
                     notice->contentsRect().width(),
                 qPrintable(QString::number(notice->contentsRect().width())));
        for (const QWidget* control :
             notice->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control != notice)
                QVERIFY2(!control->geometry().intersects(notice->geometry()),
                         qPrintable(control->objectName()));
        }
        QCOMPARE(toolTipPixelSize(zoomed.window.findChild<QWidget*>(QStringLiteral("bbAuto"))),
                 int(std::lround(desktopToolTip * percent / 100.0)));
    }

    // During an automatic run the timer counts on from the last step, and everything
    // the window shows stays.
    void zoomLeavesTheRunAlone()
    {
        ZoomedWindow zoomed(QStringLiteral("1920x1200"), 100);
        auto* timer = zoomed.window.findChild<StepTimer*>(QStringLiteral("Timer1"));
        QTest::mouseClick(zoomed.window.findChild<QPushButton*>(QStringLiteral("bbAuto")), Qt::LeftButton);
        // Emitting the signal by hand takes twelve steps at once, bringing values and output onto
        // the window without twelve seconds of waiting.
        for (int i = 0; i < 12; ++i)
            emit timer->timeout();
        // Gathers the highlighted line, the output text, the label texts and whether each button
        // is enabled, so one comparison covers them together.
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
        // After the 300 ms wait a timer with a one-second interval has at most about 700 ms left.
        // Had the zoom restarted it, nearly 1000 would remain, so 750 tells the two apart.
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
        // Waits until the highlighted line changes and returns the milliseconds since the previous
        // restart, or -1 if two seconds pass without a step. Restarting at each change makes every
        // result the distance between two steps.
        const auto nextStep = [&](QElapsedTimer& sinceStep) {
            const int line = yellowLine(zoomed.window);
            const bool stepped = QTest::qWaitFor([&] { return yellowLine(zoomed.window) != line; }, 2000);
            const qint64 apart = sinceStep.restart();
            return stepped ? apart : -1;
        };
        QElapsedTimer sinceStep;
        sinceStep.start();
        // This first step just lines the clock up with the timer; its distance is counted from an
        // arbitrary moment, so it is not held to a second.
        QVERIFY(nextStep(sinceStep) > 0);
        // The clock keeps running through this wait, so an undisturbed step still comes at about
        // 1000 ms. A timer restarted by the zoom would give about 1300, beyond the limit of 1150
        // below.
        QTest::qWait(300);
        press(&zoomed.window, QStringLiteral("Ctrl++"));
        const qint64 acrossZoomIn = nextStep(sinceStep);
        QTest::qWait(300);
        press(&zoomed.window, QStringLiteral("Ctrl++"));
        const qint64 acrossZoomInAgain = nextStep(sinceStep);
        const qint64 unzoomed = nextStep(sinceStep);
        qInfo("steps %lld ms and %lld ms apart across a zoom, %lld ms without", acrossZoomIn,
              acrossZoomInAgain, unzoomed);
        // The lower bound also catches the -1 of a step that did not come.
        for (qint64 apart : {acrossZoomIn, acrossZoomInAgain, unzoomed})
            QVERIFY2(apart >= 990 && apart < 1150, qPrintable(QString::number(apart)));
        QVERIFY2(zoomed.differenceFrom(150).isEmpty(), qPrintable(zoomed.differenceFrom(150)));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file
// rather than in a header.
QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
