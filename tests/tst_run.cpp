// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expected.h"
#include "WindowDriver.h"
#include "platform/Look.h"

// Runs stepped by hand: what the listing, the boxes, the screen and the buttons show
// from Start, through Next, to Stop or the end of the program.
class RunTest : public QObject
{
    Q_OBJECT

private:
    // A compact picture of the display: the yellow line, the listing lines by font
    // colour (black left out), then each box as caption and background code.
    static QString describe(const WindowDriver& window)
    {
        QStringList parts{QStringLiteral("line %1").arg(window.highlightedLine())};
        // The order here fixes the order of the colours in the text, so changing it would break
        // the expected strings.
        const std::pair<const char*, QColor> fonts[] = {
            {"blue", clBlue}, {"green", clGreen}, {"maroon", clMaroon}};
        for (const auto& [name, colour] : fonts) {
            QStringList lines;
            for (int line = 1; line <= 17; ++line) {
                if (fontColor(window.listingLine(line)) == colour)
                    lines << QString::number(line);
            }
            if (!lines.isEmpty())
                parts << QString::fromLatin1(name) + QLatin1Char(' ') + lines.join(QLatin1Char(' '));
        }
        QStringList cells;
        // The labels are looked up by object name, m1 to m5, xx and lMax, so renaming one in the
        // window breaks this lookup.
        for (int i = 1; i <= 5; ++i)
            cells << boxCode(window.label(QStringLiteral("m%1").arg(i)));
        parts << QStringLiteral("cells ") + cells.join(QLatin1Char(' '));
        parts << QStringLiteral("X ") + boxCode(window.label(QStringLiteral("xx")));
        parts << QStringLiteral("MAX ") + boxCode(window.label(QStringLiteral("lMax")));
        return parts.join(QStringLiteral("; "));
    }

private slots:
    // QtTest calls this slot once before the first test, so the look is set up before any window
    // is created.
    void initTestCase() { setUpLook(); }

    // The same four runs as in tst_program.cpp, here played through the window's buttons. A change
    // in the order of steps has to be made in both tables.
    void trace_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("lines");
        // Each list: the line highlighted after Start, then after every Next; 0 once idle.
        QTest::newRow("new maximum at 2")
            << QList<int>{3, 5, 2, 4, 2}
            << QList<int>{6,  7, 8,  7, 8,  7,  8,  7,  8,  7,  8,  7,  9,  10, 9,  10, 9,  10, 9,
                          10, 9, 10, 9, 11, 12, 13, 14, 15, 13, 14, 13, 14, 13, 14, 13, 16, 0};
        QTest::newRow("all equal") << QList<int>{4, 4, 4, 4, 4}
                                   << QList<int>{6,  7,  8,  7,  8,  7,  8,  7,  8,  7,  8,  7,
                                                 9,  10, 9,  10, 9,  10, 9,  10, 9,  10, 9,  11,
                                                 12, 13, 14, 13, 14, 13, 14, 13, 14, 13, 16, 0};
        QTest::newRow("first is largest")
            << QList<int>{5, 2, 3, 4, 5}
            << QList<int>{6, 7,  8, 7,  8, 7,  8,  7,  8,  7,  8,  7,  9,  10, 9,  10, 9,  10,
                          9, 10, 9, 10, 9, 11, 12, 13, 14, 13, 14, 13, 14, 13, 14, 13, 16, 0};
        QTest::newRow("longest run") << QList<int>{2, 3, 4, 5, 2}
                                     << QList<int>{6,  7,  8,  7,  8,  7,  8,  7,  8,  7,  8,  7,  9,
                                                   10, 9,  10, 9,  10, 9,  10, 9,  10, 9,  11, 12, 13,
                                                   14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 13, 16, 0};
    }
    void trace()
    {
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, lines);
        WindowDriver window;
        WindowDriver::supplyCells(values);
        window.click(QStringLiteral("bbStart"));
        QList<int> shown{window.highlightedLine()};
        shown += window.nextUntilIdle();
        QCOMPARE(shown, lines);
        QCOMPARE(window.enabledButtons(), QStringLiteral("Start Auto"));
    }

    // The expected texts equal those checked without a window, so a row that fails only here
    // points to the drawing of the picture and not to the run. Y is a box being written, O one
    // being read, i one at rest.
    void display_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("display");
        // Values 3, 5, 2, 4, 2; presses of Next after Start.
        QTest::newRow("randomize") << 0 << "line 6; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i";
        QTest::newRow("first loop starts")
            << 1 << "line 7; blue 7 8; cells ?!i ?!i ?!i ?!i ?!i; X 1Y; MAX ?!i";
        QTest::newRow("cell 1 written") << 2 << "line 8; blue 7 8; cells 3Y ?!i ?!i ?!i ?!i; X 1i; MAX ?!i";
        QTest::newRow("x becomes 2") << 3 << "line 7; blue 7 8; cells 3i ?!i ?!i ?!i ?!i; X 2Y; MAX ?!i";
        QTest::newRow("x becomes 6") << 11 << "line 7; blue 7 8; cells 3i 5i 2i 4i 2i; X 6Y; MAX ?!i";
        QTest::newRow("second loop starts") << 12 << "line 9; blue 9 10; cells 3i 5i 2i 4i 2i; X 1Y; MAX ?!i";
        QTest::newRow("cell 1 read") << 13 << "line 10; blue 9 10; cells 3O 5i 2i 4i 2i; X 1i; MAX ?!i";
        QTest::newRow("writes done") << 22 << "line 9; blue 9 10; cells 3i 5i 2i 4i 2i; X 6Y; MAX ?!i";
        QTest::newRow("writeln") << 23 << "line 11; cells 3i 5i 2i 4i 2i; X 6i; MAX ?!i";
        QTest::newRow("max := m[1]") << 24 << "line 12; cells 3O 5i 2i 4i 2i; X 6i; MAX 3Y";
        QTest::newRow("third loop starts")
            << 25 << "line 13; blue 13 14 15; cells 3i 5i 2i 4i 2i; X 2Y; MAX 3i";
        QTest::newRow("5 > 3 taken") << 26
                                     << "line 14; blue 13; green 14 15; cells 3i 5O 2i 4i 2i; X 2i; MAX 3O";
        QTest::newRow("new maximum") << 27
                                     << "line 15; blue 13; green 14 15; cells 3i 5O 2i 4i 2i; X 2i; MAX 5Y";
        QTest::newRow("x becomes 3") << 28 << "line 13; blue 13 14 15; cells 3i 5i 2i 4i 2i; X 3Y; MAX 5i";
        QTest::newRow("2 > 5 not taken")
            << 29 << "line 14; blue 13; green 15; maroon 14; cells 3i 5i 2O 4i 2i; X 3i; MAX 5O";
        QTest::newRow("x becomes 6 again")
            << 34 << "line 13; blue 13 14 15; cells 3i 5i 2i 4i 2i; X 6Y; MAX 5i";
        QTest::newRow("maximum written") << 35 << "line 16; cells 3i 5i 2i 4i 2i; X 6i; MAX 5O";
        QTest::newRow("end") << 36 << "line 0; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i";
    }
    // Every row opens a new window and clicks its way from Start, so no colours or captions carry
    // over from another row.
    void display()
    {
        QFETCH(int, presses);
        QFETCH(QString, display);
        WindowDriver window;
        WindowDriver::supplyCells({3, 5, 2, 4, 2});
        window.click(QStringLiteral("bbStart"));
        for (int press = 0; press < presses; ++press)
            window.click(QStringLiteral("bbNext"));
        QCOMPARE(describe(window), display);
    }

    // Before press 13 nothing has been written, and the closing message is followed by a break;
    // later the break goes between the output and the message.
    void stopLeavesScreen_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("screen");
        QTest::newRow("right after Start") << 0 << QStringLiteral("Программа закончена...\r\n");
        QTest::newRow("cells filled, nothing written") << 12 << QStringLiteral("Программа закончена...\r\n");
        QTest::newRow("two values written") << 15 << QStringLiteral("    3    5\r\nПрограмма закончена...");
        QTest::newRow("maximum written")
            << 35 << QStringLiteral("    3    5    2    4    2\r\nМаксимум = 5\r\nПрограмма закончена...");
    }
    // Stop is clicked in the middle of a run, so this also checks that highlight, font colours and
    // box values are all cleared, while the text on the screen stays.
    void stopLeavesScreen()
    {
        QFETCH(int, presses);
        QFETCH(QString, screen);
        WindowDriver window;
        WindowDriver::supplyCells({3, 5, 2, 4, 2});
        window.click(QStringLiteral("bbStart"));
        for (int press = 0; press < presses; ++press)
            window.click(QStringLiteral("bbNext"));
        window.click(QStringLiteral("bbStop"));
        QCOMPARE(window.screen(), screen);
        QCOMPARE(describe(window), QStringLiteral("line 0; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i"));
        QCOMPARE(window.enabledButtons(), QStringLiteral("Start Auto"));
    }

    // The three lines are the values, the maximum and the closing message; the last has no break
    // after it.
    void finishedRunLeavesThreeLines()
    {
        WindowDriver window;
        WindowDriver::supplyCells({3, 5, 2, 4, 2});
        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        QCOMPARE(window.screen(),
                 QStringLiteral("    3    5    2    4    2\r\nМаксимум = 5\r\nПрограмма закончена..."));
    }

    // Both runs share one window, which is the point: whatever the first run left on the screen or
    // in the labels must be gone after the second Start.
    void secondRunStartsAfresh()
    {
        WindowDriver window;
        WindowDriver::supplyCells({3, 5, 2, 4, 2});
        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        // The new values are supplied once the first run is over and before the second Start, so
        // all five cells of the second run are 2 and the maximum is 2.
        WindowDriver::supplyCells({2, 2, 2, 2, 2});
        window.click(QStringLiteral("bbStart"));
        QCOMPARE(window.screen(), QString());
        QCOMPARE(describe(window), QStringLiteral("line 6; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i"));
        window.nextUntilIdle();
        QCOMPARE(window.screen(),
                 QStringLiteral("    2    2    2    2    2\r\nМаксимум = 2\r\nПрограмма закончена..."));
    }

    // Three states are told apart: idle (Start Auto), stepping by hand (Next Stop Pause) and
    // automatic (Stop Pause). Next is disabled in an automatic run.
    void buttons_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("start-up") << QStringList{} << "Start Auto";
        QTest::newRow("Start") << QStringList{"bbStart"} << "Next Stop Pause";
        QTest::newRow("Start, Next") << QStringList{"bbStart", "bbNext"} << "Next Stop Pause";
        QTest::newRow("Start, Stop") << QStringList{"bbStart", "bbStop"} << "Start Auto";
        QTest::newRow("Auto") << QStringList{"bbAuto"} << "Stop Pause";
        QTest::newRow("Auto, Pause") << QStringList{"bbAuto", "bbPauseAuto"} << "Next Stop Pause";
        // Pause works as a switch: the first click stops the automatic run for stepping by hand,
        // the second sets it going again.
        QTest::newRow("Auto, Pause, Pause")
            << QStringList{"bbAuto", "bbPauseAuto", "bbPauseAuto"} << "Stop Pause";
        // The switch also works from the other side: a run begun with Start becomes automatic,
        // with the same buttons as after Auto.
        QTest::newRow("Start, Pause") << QStringList{"bbStart", "bbPauseAuto"} << "Stop Pause";
        QTest::newRow("Auto, Stop") << QStringList{"bbAuto", "bbStop"} << "Start Auto";
    }
    void buttons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, enabled);
        WindowDriver window;
        for (const QString& name : clicks)
            window.click(name);
        QCOMPARE(window.enabledButtons(), enabled);
    }
};

// The windows need a full GUI application, which this main function creates before the tests run.
QTEST_MAIN(RunTest)
#include "tst_run.moc"
