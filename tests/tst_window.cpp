// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixels.h"
#include "WindowBesideRun.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>

// The window as it opens: caption, frame, layout, look, and where the keyboard focus goes.
class WindowTest : public QObject
{
    Q_OBJECT

private:
    // Gives the object name of the widget holding the keyboard focus. QApplication::focusWidget()
    // is null when no widget of the application has it, and "(none)" then stands in, so focus
    // checks can compare and print plain strings.
    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // Sends Tab as a user would, to the focused widget. With no focus the key goes to the main
    // window itself, which is how the tests reach the first Tab stop after a disabled button has
    // dropped the focus.
    static void tab(WindowDriver& window)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window.mainWindow;
        QTest::keyClick(target, Qt::Key_Tab);
    }

    // Every control's place in its panel as the design gives it; code1 stands above its
    // panel and code7 a pixel left of the other lines.
    static QList<std::pair<QString, QRect>> designedPlaces()
    {
        // Shown only for a while after a pace key.
        const std::pair<QString, QRect> paceNotice{"paceNotice", {404, 6, 439, 27}};
        // Each place is x, y, width, height relative to the control's parent, as geometry()
        // reports it. The three outer panels tile the window: 398 + 451 = 849 across and 509 + 53
        // = 562 down, the size frame() expects, so a change to one of them must be matched in the
        // others.
        return {
            {"Panel1", {0, 0, 398, 509}},      {"Panel2", {398, 0, 451, 509}}, {"Panel6", {0, 509, 849, 53}},
            {"code1", {4, -3, 370, 33}},       {"code2", {4, 26, 370, 33}},    {"code3", {4, 56, 370, 33}},
            {"code4", {4, 86, 370, 33}},       {"code5", {4, 116, 370, 33}},   {"code6", {4, 146, 370, 33}},
            {"code7", {3, 175, 370, 33}},      {"code8", {4, 205, 370, 33}},   {"code9", {4, 235, 370, 33}},
            {"code10", {4, 265, 370, 33}},     {"code11", {4, 295, 370, 33}},  {"code12", {4, 324, 370, 33}},
            {"code13", {4, 354, 370, 33}},     {"code14", {4, 384, 370, 33}},  {"code15", {4, 414, 370, 33}},
            {"code16", {4, 444, 370, 33}},     {"code17", {4, 474, 370, 33}},  {"Panel3", {6, 11, 439, 143}},
            {"Label6", {6, 1, 92, 23}},        {"m1", {6, 30, 81, 81}},        {"Label1", {32, 117, 25, 23}},
            {"m2", {92, 30, 81, 81}},          {"Label2", {120, 117, 25, 23}}, {"m3", {179, 30, 81, 81}},
            {"Label3", {208, 117, 25, 23}},    {"m4", {265, 30, 81, 81}},      {"Label4", {296, 117, 25, 23}},
            {"m5", {352, 30, 81, 81}},         {"Label5", {376, 117, 25, 23}}, {"Panel4", {6, 157, 89, 117}},
            {"Label7", {12, 2, 18, 23}},       {"xx", {4, 31, 81, 81}},        {"Panel5", {1, 280, 449, 228}},
            {"Label8", {4, 2, 443, 23}},       {"Memo1", {1, 26, 447, 201}},   {"Panel7", {97, 157, 89, 117}},
            {"Label10", {4, 2, 44, 23}},       {"lMax", {4, 31, 81, 81}},      {"bbStart", {2, 6, 81, 43}},
            {"bbNext", {83, 6, 75, 43}},       {"bbStop", {158, 6, 75, 43}},   {"bbAuto", {237, 6, 81, 43}},
            {"bbPauseAuto", {317, 6, 81, 43}}, {"Label9", {663, 34, 180, 13}}, paceNotice,
        };
    }

private slots:
    // Qt Test runs this once before the other slots. textFitsItsLabels calls setUpLook() again to
    // bring Tahoma back, so that function has to stand being called more than once.
    void initTestCase() { setUpLook(); }

    void frame()
    {
        WindowDriver window;
        // The comparison is exact, including the two spaces before the last word of the title.
        QCOMPARE(window.mainWindow.windowTitle(),
                 QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве"));
        QCOMPARE(window.mainWindow.size(), QSize(849, 562));
        // Minimum and maximum both equal to the current size are what keep the user from resizing
        // the window.
        QCOMPARE(window.mainWindow.minimumSize(), QSize(849, 562));
        QCOMPARE(window.mainWindow.maximumSize(), QSize(849, 562));
        const Qt::WindowFlags flags = window.mainWindow.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.mainWindow.windowType(), Qt::Window);
    }

    // One row per control, so a failure names the control that is out of place and the remaining
    // rows still run, each with a window of its own.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        for (const auto& [name, place] : designedPlaces())
            QTest::newRow(qPrintable(name)) << name << place;
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        WindowDriver window;
        // geometry() holds for a hidden control too, so paceNotice can be checked without a pace
        // key being pressed first.
        QCOMPARE(window.control(name)->geometry(), place);
    }

    // No control is left out of the table above.
    void layoutNamesEveryControl()
    {
        WindowDriver window;
        QStringList controls;
        for (const QWidget* widget : window.mainWindow.findChildren<QWidget*>()) {
            // Qt names some helper widgets of its own with the prefix "qt_", such as the viewport
            // inside a scroll area. They and unnamed widgets are not part of the design, so they
            // are left out.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                controls << widget->objectName();
        }
        QStringList designed;
        for (const auto& [name, place] : designedPlaces())
            designed << name;
        // findChildren() follows the widget tree and the table follows the design, so both lists
        // are sorted before comparing. As lists rather than sets, they also differ when a name
        // occurs twice.
        controls.sort();
        designed.sort();
        QCOMPARE(controls, designed);
    }

    // Every listing line and caption is whole, in Tahoma and, where it is missing, in
    // the fallback font.
    void textFitsItsLabels_data()
    {
        QTest::addColumn<bool>("tahoma");
        QTest::newRow("Tahoma") << true;
        QTest::newRow("without Tahoma") << false;
    }
    void textFitsItsLabels()
    {
        QFETCH(bool, tahoma);
        // Application fonts belong to the whole process, so this has to come before the window is
        // built, or its labels would already have been set up with Tahoma present.
        if (!tahoma)
            QFontDatabase::removeAllApplicationFonts();
        // The guard also runs when a failing check returns early, so the later tests get Tahoma
        // back. Being declared before the window, it runs after the window is destroyed.
        const auto restoreTahoma = qScopeGuard([] { setUpLook(); });
        WindowDriver window;
        // QFontInfo tells the font really used, where QFont would only repeat the one asked for.
        // Comparing with the flag checks both rows: Tahoma is used in the first and must not be in
        // the second.
        QCOMPARE(QFontInfo(window.listingLine(1)->font()).family() == QLatin1String("Tahoma"), tahoma);
        // The leading spaces are the listing's indentation. They count towards the width measured
        // below, so they are compared exactly.
        QCOMPARE(window.listingLine(7)->text(), QStringLiteral("  for x := 1 to 5 do "));
        QCOMPARE(window.listingLine(15)->text(), QStringLiteral("      max  :=  m[x];"));
        QCOMPARE(window.listingLine(16)->text(), QStringLiteral("  writeln('Максимум = ', max);"));
        QStringList labels{"Label6", "Label7", "Label8", "Label10", "Label1", "Label5"};
        for (int line = 1; line <= 17; ++line) {
            QVERIFY(window.listingLine(line)->font().bold());
            labels << QStringLiteral("code%1").arg(line);
        }
        for (const QString& name : labels) {
            const QLabel* label = window.label(name);
            // contentsRect() leaves out the label's frame and margins, so the text is measured
            // against the room it really has.
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->text()));
        }
    }

    void startUpState()
    {
        WindowDriver window;
        QCOMPARE(window.enabledButtons(), QStringLiteral("Start Auto"));
        QCOMPARE(window.screen(), QString());
        // The lines count from 1, so 0 stands for no highlighted line; the loop below checks that
        // each line's colours agree.
        QCOMPARE(window.highlightedLine(), 0);
        for (int line = 1; line <= 17; ++line) {
            QCOMPARE(background(window.listingLine(line)), Color::white);
            QCOMPARE(fontColor(window.listingLine(line)), Color::black);
        }
        for (const char* name : {"m1", "m2", "m3", "m4", "m5", "xx", "lMax"}) {
            const QLabel* box = window.label(QString::fromLatin1(name));
            QCOMPARE(box->text(), QStringLiteral("?!"));
            QCOMPARE(background(box), Color::infoBk());
            QCOMPARE(fontColor(box), Color::maroon);
        }
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(fontColor(window.label(QStringLiteral("Label%1").arg(i))), Color::silver);
        const QPalette screen = window.control(QStringLiteral("Memo1"))->palette();
        QCOMPARE(screen.color(QPalette::Base), Color::cream);
        QCOMPARE(screen.color(QPalette::Text), Color::windowText());
    }

    // Each kind of text in its face, size and weight, as drawn.
    void fonts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("listing") << "code1" << 24 << true;
        QTest::newRow("listing, last line") << "code17" << 24 << true;
        QTest::newRow("screen") << "Memo1" << 27 << true;
        QTest::newRow("cell") << "m1" << 64 << false;
        QTest::newRow("X") << "xx" << 64 << false;
        QTest::newRow("MAX") << "lMax" << 64 << false;
        QTest::newRow("caption") << "Label6" << 19 << false;
        QTest::newRow("screen caption") << "Label8" << 19 << false;
        QTest::newRow("index") << "Label3" << 19 << false;
        QTest::newRow("credit line") << "Label9" << 11 << false;
        QTest::newRow("button") << "bbStart" << 11 << false;
    }
    void fonts()
    {
        QFETCH(QString, control);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        WindowDriver window;
        // The font is resolved through QFontInfo, so a substituted family or size fails here even
        // if the control asked for the right one.
        const QFontInfo font(window.control(control)->font());
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
    }

    // Before Start, after Start and each Next, and after the end, the window shows the
    // run's picture in the design's colours, the screen the run has written and the
    // buttons the run allows.
    void windowMirrorsTheRun_data()
    {
        QTest::addColumn<QList<int>>("values");
        // In this row no value after the 5 in cell 2 is larger than those before it; in the next
        // row cells 2, 3 and 4 each bring a new maximum, which makes that run longer.
        QTest::newRow("new maximum at 2") << QList<int>{3, 5, 2, 4, 2};
        QTest::newRow("longest run") << QList<int>{2, 3, 4, 5, 2};
    }
    void windowMirrorsTheRun()
    {
        QFETCH(QList<int>, values);
        WindowBesideRun both;
        both.supplyCells(values);
        QCOMPARE(both.windowShows(), both.runShows());
        both.command(QStringLiteral("Start"));
        QCOMPARE(both.windowShows(), both.runShows());
        // The run's own state decides when to stop, and the comparison inside the loop also covers
        // the state after the last Next. The limit of 100 keeps a run that never ends from hanging
        // the test.
        for (int guard = 0; guard < 100 && both.run.run.buttons().next; ++guard) {
            both.command(QStringLiteral("Next"));
            QCOMPARE(both.windowShows(), both.runShows());
        }
    }

    // The window after each step back shows what it showed after that step on the way
    // forward: every pixel, the screen's text, what a screen reader reads of each line
    // and box, the buttons and the focus; Next then shows the way forward again.
    void backMirrorsTheRun_data()
    {
        // Key and modifiers travel as plain ints and are cast back to Qt's types in the press
        // lambda.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    }
    void backMirrorsTheRun()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        // Takes one snapshot of everything compared, as a tuple, so a single == covers image,
        // text, accessible names and descriptions, buttons and focus.
        const auto seen = [&window] {
            QStringList spoken;
            for (QWidget* control : window.mainWindow.findChildren<QLabel*>())
                spoken << control->accessibleName() + QLatin1Char('|') + control->accessibleDescription();
            return std::tuple(window.mainWindow.grab().toImage(), window.screen(), spoken,
                              window.enabledButtons(), focusName());
        };
        const auto press = [&window](int pressed, int with = Qt::NoModifier) {
            pressKey(&window.mainWindow, Qt::Key(pressed), Qt::KeyboardModifiers(with));
        };
        press(Qt::Key_F5);
        // forward[i] is the window after i steps: entry 0 follows F5 and the loop adds 35 more, 36
        // in all.
        QList<decltype(seen())> forward{seen()};
        for (int step = 0; step < 35; ++step) {
            press(Qt::Key_F8);
            forward << seen();
        }
        // The window already shows the last entry, so the first step back must match entry 34 and
        // the thirty-fifth entry 0. The index is signed, which lets the loop end once it drops
        // below 0.
        for (qsizetype step = forward.size() - 2; step >= 0; --step) {
            press(key, modifiers);
            QVERIFY2(seen() == forward[step], qPrintable(QStringLiteral("back to step %1").arg(step)));
        }
        // At the start of the run there is nothing left to take back, so one more press must
        // change nothing.
        press(key, modifiers);
        QVERIFY(seen() == forward.first());
        for (qsizetype step = 1; step < forward.size(); ++step) {
            press(Qt::Key_F8);
            QVERIFY2(seen() == forward[step], qPrintable(QStringLiteral("forward to step %1").arg(step)));
        }
    }

    // A disabled button keeps its caption in place and shows no image.
    void disabledButtonHidesImage()
    {
        WindowDriver window;
        // In the button's own coordinates, covering x 8 to 37 and y 9 to 34. Counting only here
        // keeps caption and border out of the result. Start is enabled and Next disabled in a
        // freshly opened window.
        const QRect imageArea(8, 9, 30, 26);
        const QImage enabled = window.button(QStringLiteral("bbStart"))->grab().toImage();
        const QImage disabled = window.button(QStringLiteral("bbNext"))->grab().toImage();
        QVERIFY(pixelsOf(enabled, imageArea, darkGrey) > 200);
        QCOMPARE(pixelsOf(disabled, imageArea, darkGrey), 0);
        QCOMPARE(pixelsOf(enabled, QColor(Qt::magenta)), 0);
    }

    // Embossed text shows two inks, shadow and highlight, so both are looked for. The counts are
    // lower bounds because the exact number of pixels depends on how the glyphs are rendered.
    void disabledCaptionIsEmbossed()
    {
        WindowDriver window;
        const QImage caption = window.label(QStringLiteral("Label6"))->grab().toImage();
        QVERIFY(pixelsOf(caption, Color::btnShadow()) > 20);
        QVERIFY(pixelsOf(caption, Color::btnHighlight()) > 5);
    }

    void panelsHaveRaisedBevel()
    {
        WindowDriver window;
        const QImage panel = window.control(QStringLiteral("Panel4"))->grab().toImage();
        QCOMPARE(panel.pixelColor(40, 0).rgb(), Color::btnHighlight().rgb());
        QCOMPARE(panel.pixelColor(0, 100).rgb(), Color::btnHighlight().rgb());
        QCOMPARE(panel.pixelColor(40, panel.height() - 1).rgb(), Color::btnShadow().rgb());
        QCOMPARE(panel.pixelColor(panel.width() - 1, 100).rgb(), Color::btnShadow().rgb());
        // This point is bare panel: Label7 ends at x 29 and xx starts at y 31, so neither covers
        // (40, 20).
        QCOMPARE(panel.pixelColor(40, 20).rgb(), Color::btnFace().rgb());
    }

    // The screen area sits in a sunken edge: darker on the top and left than on the
    // bottom and right, two pixels deep.
    void screenHasSunkenEdge()
    {
        WindowDriver window;
        const QImage screen = window.control(QStringLiteral("Memo1"))->grab().toImage();
        const auto lightness = [&](int x, int y) { return screen.pixelColor(x, y).lightness(); };
        const int right = screen.width() - 1;
        const int bottom = screen.height() - 1;
        // Each depth compares a pixel with its mirror image on the opposite edge. With a height of
        // 201, depth 1 sets row 1 against row 199.
        for (int depth : {0, 1}) {
            QVERIFY(lightness(100, depth) < lightness(100, bottom - depth));
            QVERIFY(lightness(depth, 100) < lightness(right - depth, 100));
        }
        QCOMPARE(screen.pixelColor(100, 100).rgb(), Color::cream.rgb());
        QVERIFY(window.control<OutputScreen>(QStringLiteral("Memo1"))->verticalScrollBar()->isVisible());
    }

    // Until the window is active the application has no focus widget and focusName() would give
    // "(none)", hence the wait before the check.
    void focusStartsOnScreen()
    {
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        QCOMPARE(focusName(), QStringLiteral("Memo1"));
    }

    void tabSkipsDisabledButtons_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("cycle");
        // Focus starts on Memo1, so the idle cycle ends there. In the manual run the click
        // disables Start and drops the focus, so the first Tab lands on Memo1 and the cycle closes
        // there again.
        QTest::newRow("idle") << QStringList{} << QStringList{"bbStart", "bbAuto", "Memo1"};
        QTest::newRow("manual run") << QStringList{"bbStart"}
                                    << QStringList{"Memo1", "bbNext", "bbStop", "bbPauseAuto", "Memo1"};
    }
    void tabSkipsDisabledButtons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, cycle);
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        for (const QString& name : clicks)
            window.click(name);
        QStringList visited;
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            tab(window);
            visited << focusName();
        }
        QCOMPARE(visited, cycle);
    }

    // Clicking a button focuses it; a focused button that becomes disabled leaves no
    // control focused, and the next Tab starts again at the screen. F6 ends the run
    // wherever the focus is.
    void disabledButtonDropsFocus_data()
    {
        // An action is the object name of a button to click, or "F6" for the key.
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("Start") << QStringList{"bbStart"};
        QTest::newRow("Auto") << QStringList{"bbAuto"};
        QTest::newRow("Stop") << QStringList{"bbStart", "bbStop"};
        QTest::newRow("Pause when F6 ends the run") << QStringList{"bbAuto", "bbPauseAuto", "F6"};
    }
    void disabledButtonDropsFocus()
    {
        QFETCH(QStringList, actions);
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        for (const QString& action : actions) {
            if (action == QLatin1String("F6"))
                pressKey(&window.mainWindow, Qt::Key_F6);
            else
                window.click(action);
        }
        QCOMPARE(focusName(), QStringLiteral("(none)"));
        tab(window);
        QCOMPARE(focusName(), QStringLiteral("Memo1"));
    }

    // Next becomes disabled when the run ends, and it must give up the focus just as the clicked
    // buttons above do.
    void nextDropsFocusWhenRunEnds()
    {
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        QCOMPARE(focusName(), QStringLiteral("(none)"));
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the private slots,
// pairing each slot with the rows of its _data namesake. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
