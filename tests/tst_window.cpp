// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"
#include "platform/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

// The window as it opens: caption, frame, layout, look, and where the keyboard focus goes.
class WindowTest : public QObject
{
    Q_OBJECT

private:
    static int pixelsOf(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += wanted(image.pixelColor(x, y));
        }
        return count;
    }

    static bool darkGrey(QColor colour)
    {
        return colour.red() == colour.green() && colour.green() == colour.blue() && colour.red() < 0x80;
    }

    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    static void tab(WindowDriver& window)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window.form;
        QTest::keyClick(target, Qt::Key_Tab);
    }

private slots:
    void initTestCase() { setUpLook(); }

    void frame()
    {
        WindowDriver window;
        QCOMPARE(window.form.windowTitle(),
                 QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве"));
        QCOMPARE(window.form.size(), QSize(849, 562));
        QCOMPARE(window.form.minimumSize(), QSize(849, 562));
        QCOMPARE(window.form.maximumSize(), QSize(849, 562));
        const Qt::WindowFlags flags = window.form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.form.windowType(), Qt::Window);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 398, 509);
        QTest::newRow("Panel2") << "Panel2" << QRect(398, 0, 451, 509);
        QTest::newRow("Panel6") << "Panel6" << QRect(0, 509, 849, 53);
        QTest::newRow("Panel5") << "Panel5" << QRect(1, 280, 449, 228);
        QTest::newRow("code1 above the panel") << "code1" << QRect(4, -3, 370, 33);
        QTest::newRow("code7 a pixel left") << "code7" << QRect(3, 175, 370, 33);
        QTest::newRow("code17") << "code17" << QRect(4, 474, 370, 33);
        QTest::newRow("m5") << "m5" << QRect(352, 30, 81, 81);
        QTest::newRow("xx") << "xx" << QRect(4, 31, 81, 81);
        QTest::newRow("Label8") << "Label8" << QRect(4, 2, 443, 23);
        QTest::newRow("Memo1") << "Memo1" << QRect(1, 26, 447, 201);
        QTest::newRow("bbStart") << "bbStart" << QRect(2, 6, 81, 43);
        QTest::newRow("bbPauseAuto") << "bbPauseAuto" << QRect(317, 6, 81, 43);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        WindowDriver window;
        QCOMPARE(window.control(name)->geometry(), place);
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
        if (!tahoma)
            QFontDatabase::removeAllApplicationFonts();
        const auto restoreTahoma = qScopeGuard([] { setUpLook(); });
        WindowDriver window;
        QCOMPARE(QFontInfo(window.listingLine(1)->font()).family() == QLatin1String("Tahoma"), tahoma);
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
        QCOMPARE(window.highlightedLine(), 0);
        for (int line = 1; line <= 17; ++line) {
            QCOMPARE(background(window.listingLine(line)), clWhite);
            QCOMPARE(fontColor(window.listingLine(line)), clBlack);
        }
        for (const char* name : {"m1", "m2", "m3", "m4", "m5", "xx", "lMax"}) {
            const QLabel* box = window.label(QString::fromLatin1(name));
            QCOMPARE(box->text(), QStringLiteral("?!"));
            QCOMPARE(background(box), clInfoBk());
            QCOMPARE(fontColor(box), clMaroon);
        }
        QCOMPARE(window.control(QStringLiteral("Memo1"))->palette().color(QPalette::Base), clCream);
    }

    // A disabled button keeps its caption in place and shows no picture.
    void disabledButtonHidesPicture()
    {
        WindowDriver window;
        const QRect picture(8, 9, 30, 26);
        const QImage enabled = window.button(QStringLiteral("bbStart"))->grab().toImage();
        const QImage disabled = window.button(QStringLiteral("bbNext"))->grab().toImage();
        QVERIFY(pixelsOf(enabled, picture, darkGrey) > 200);
        QCOMPARE(pixelsOf(disabled, picture, darkGrey), 0);
        QCOMPARE(
            pixelsOf(enabled, enabled.rect(), [](QColor c) { return c.rgb() == QColor(Qt::magenta).rgb(); }),
            0);
    }

    void disabledCaptionIsEmbossed()
    {
        WindowDriver window;
        const QImage caption = window.label(QStringLiteral("Label6"))->grab().toImage();
        QVERIFY(pixelsOf(caption, caption.rect(), [](QColor c) { return c.rgb() == clBtnShadow().rgb(); }) >
                20);
        QVERIFY(pixelsOf(caption, caption.rect(),
                         [](QColor c) { return c.rgb() == clBtnHighlight().rgb(); }) > 5);
    }

    void panelsHaveRaisedBevel()
    {
        WindowDriver window;
        const QImage panel = window.control(QStringLiteral("Panel4"))->grab().toImage();
        QCOMPARE(panel.pixelColor(40, 0).rgb(), clBtnHighlight().rgb());
        QCOMPARE(panel.pixelColor(0, 100).rgb(), clBtnHighlight().rgb());
        QCOMPARE(panel.pixelColor(40, panel.height() - 1).rgb(), clBtnShadow().rgb());
        QCOMPARE(panel.pixelColor(panel.width() - 1, 100).rgb(), clBtnShadow().rgb());
        QCOMPARE(panel.pixelColor(40, 20).rgb(), clBtnFace().rgb());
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
        for (int depth : {0, 1}) {
            QVERIFY(lightness(100, depth) < lightness(100, bottom - depth));
            QVERIFY(lightness(depth, 100) < lightness(right - depth, 100));
        }
        QCOMPARE(screen.pixelColor(100, 100).rgb(), clCream.rgb());
    }

    void focusStartsOnScreen()
    {
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        QCOMPARE(focusName(), QStringLiteral("Memo1"));
    }

    void tabSkipsDisabledButtons_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("cycle");
        QTest::newRow("idle") << QStringList{} << QStringList{"bbStart", "bbAuto", "Memo1"};
        QTest::newRow("manual run") << QStringList{"bbStart"}
                                    << QStringList{"Memo1", "bbNext", "bbStop", "bbPauseAuto", "Memo1"};
    }
    void tabSkipsDisabledButtons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, cycle);
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        for (const QString& name : clicks)
            window.click(name);
        QStringList visited;
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            tab(window);
            visited << focusName();
        }
        QCOMPARE(visited, cycle);
    }

    // Clicking a button focuses it; a button that disables itself leaves no control
    // focused, and the next Tab starts again at the screen.
    void disabledButtonDropsFocus_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("Start") << QStringList{"bbStart"};
        QTest::newRow("Auto") << QStringList{"bbAuto"};
        QTest::newRow("Stop") << QStringList{"bbStart", "bbStop"};
        QTest::newRow("Pause after a run ended") << QStringList{"bbAuto", "bbPauseAuto", "bbStop"};
    }
    void disabledButtonDropsFocus()
    {
        QFETCH(QStringList, clicks);
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        for (const QString& name : clicks)
            window.click(name);
        QCOMPARE(focusName(), QStringLiteral("(none)"));
        tab(window);
        QCOMPARE(focusName(), QStringLiteral("Memo1"));
    }

    void nextDropsFocusWhenRunEnds()
    {
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        QCOMPARE(focusName(), QStringLiteral("(none)"));
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
