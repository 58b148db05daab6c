// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expected.h"
#include "PictureText.h"
#include "RunDriver.h"
#include "run/Listing.h"

#include <QTest>

// Runs stepped by hand, with no window: what the listing, the boxes, the screen and the
// buttons are to show from Start, through Next, to Stop or the end of the program.
class ProgramTest : public QObject
{
    Q_OBJECT

private:
    // A run of 3, 5, 2, 4, 2 after Start and `presses` of Next.
    static void play(RunDriver& run, int presses)
    {
        run.supplyCells({3, 5, 2, 4, 2});
        run.command(QStringLiteral("Start"));
        for (int press = 0; press < presses; ++press)
            run.command(QStringLiteral("Next"));
    }

private slots:
    void listing()
    {
        QString text;
        // Listing lines are numbered from 1, the same numbers the highlighted line is given in.
        // Each gets a CR LF after it, the last one too, so expectedListing has to end in a break.
        for (int line = 1; line <= ListingLines; ++line)
            text += listingLine(line) + QStringLiteral("\r\n");
        QCOMPARE(text, expectedListing);
    }

    // Qt Test calls trace() once for each row added here. QFETCH finds a column by its name and
    // type, so a column renamed or retyped here must be changed there as well.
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
        RunDriver run;
        run.supplyCells(values);
        run.command(QStringLiteral("Start"));
        // The braces make a list holding one element, the line shown after Start. With parentheses
        // the number would be taken as a size.
        QList<int> shown{run.shown.currentLine};
        // The lines seen after each Next are appended, ending with the 0 of the idle run, so the
        // whole path is compared at once and a step too many or too few fails as well.
        shown += run.nextUntilIdle();
        QCOMPARE(shown, lines);
        QCOMPARE(run.enabledButtons(), QStringLiteral("Start Auto"));
    }

    // Each row is a whole picture as text: the highlighted line, the coloured lines, then the
    // boxes. A box is its value and a mark: Y while it is being written, O while it is being read,
    // i otherwise. A box with no value shows ?!. So "3Y" at press 2 is M1 just drawn, and "3O" at
    // press 13 is the same cell being written to the screen.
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
        // The for line is shown once more after the fifth pass, with X at 6, past its limit of 5.
        // Five passes of two presses and this one make 11. The 6 stays in the box until the next
        // loop sets X again.
        QTest::newRow("x becomes 6") << 11 << "line 7; blue 7 8; cells 3i 5i 2i 4i 2i; X 6Y; MAX ?!i";
        QTest::newRow("second loop starts") << 12 << "line 9; blue 9 10; cells 3i 5i 2i 4i 2i; X 1Y; MAX ?!i";
        QTest::newRow("cell 1 read") << 13 << "line 10; blue 9 10; cells 3O 5i 2i 4i 2i; X 1i; MAX ?!i";
        QTest::newRow("writes done") << 22 << "line 9; blue 9 10; cells 3i 5i 2i 4i 2i; X 6Y; MAX ?!i";
        QTest::newRow("writeln") << 23 << "line 11; cells 3i 5i 2i 4i 2i; X 6i; MAX ?!i";
        // One step can mark two boxes: M1 is read while MAX is written.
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
        // The end of the run takes the values out of the boxes, so the picture is again the one
        // without values, with no line highlighted.
        QTest::newRow("end") << 36 << "line 0; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i";
    }
    void display()
    {
        QFETCH(int, presses);
        QFETCH(QString, display);
        RunDriver run;
        play(run, presses);
        QCOMPARE(pictureText(run.shown).text(), display);
    }

    // What screen readers are told of the listing's colours; the window names the lines
    // from the listing. Values 3, 5, 2, 4, 2; presses of Next after Start, -1 for before
    // any run.
    void linesInWords_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("description");
        QTest::newRow("idle line") << -1 << 6 << "";
        QTest::newRow("statement in its loop") << 2 << 8 << "текущий оператор; выполняемый цикл";
        QTest::newRow("loop line") << 13 << 9 << "выполняемый цикл";
        QTest::newRow("branch taken") << 26 << 14 << "текущий оператор; условие истинно, ветвь выполняется";
        QTest::newRow("branch statement") << 26 << 15 << "оператор ветви условия";
        QTest::newRow("branch not taken")
            << 29 << 14 << "текущий оператор; условие ложно, ветвь пропускается";
    }
    void linesInWords()
    {
        QFETCH(int, presses);
        QFETCH(int, line);
        QFETCH(QString, description);
        RunDriver run;
        // play() presses Start even when it has no Next to press, so the rows for an idle run have
        // to skip it altogether.
        if (presses >= 0)
            play(run, presses);
        QCOMPARE(lineDescription(run.shown, line), description);
    }

    // What screen readers are told of the boxes: their values and what their colours
    // mean. Values and presses as above.
    void boxesInWords_data()
    {
        // `box` is a key that boxesInWords() turns into a field of the picture: "cell 1" to "cell
        // 5", "X" or "MAX". Any other word would be taken for MAX.
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("idle cell") << -1 << "cell 1"
                                   << "M1 не задано"
                                   << "";
        QTest::newRow("cell being written") << 2 << "cell 1"
                                            << "M1 = 3"
                                            << "записывается значение";
        QTest::newRow("loop variable set") << 3 << "X"
                                           << "X = 2"
                                           << "записывается значение";
        QTest::newRow("cell being read") << 13 << "cell 1"
                                         << "M1 = 3"
                                         << "читается значение";
        QTest::newRow("maximum being read") << 26 << "MAX"
                                            << "MAX = 3"
                                            << "читается значение";
        QTest::newRow("new maximum") << 27 << "MAX"
                                     << "MAX = 5"
                                     << "записывается значение";
        QTest::newRow("after the run") << 36 << "cell 1"
                                       << "M1 не задано"
                                       << "";
    }
    void boxesInWords()
    {
        QFETCH(int, presses);
        QFETCH(QString, box);
        QFETCH(QString, name);
        QFETCH(QString, description);
        RunDriver run;
        if (presses >= 0)
            play(run, presses);
        const Picture& picture = run.shown;
        // The number after the space is the index itself, as cells are counted from 1: "cell 1"
        // gives cells[1], the box named M1.
        const Box& shown = box.startsWith(QLatin1String("cell"))
                               ? picture.cells[box.section(QLatin1Char(' '), 1).toInt()]
                           : box == QLatin1String("X") ? picture.x
                                                       : picture.max;
        QCOMPARE(spokenName(shown), name);
        QCOMPARE(meaning(shown.access), description);
    }

    // What the screen area tells a screen reader: what it is, then the values the boxes
    // hold, named as the steps' news names them. Values and presses as above.
    void screenInWords_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("description");
        const QList<int> values{3, 5, 2, 4, 2};
        const QStringList start{QStringLiteral("Start")};
        const QString next = QStringLiteral("Next");
        QTest::newRow("before any run") << values << QStringList{} << "вывод программы";
        QTest::newRow("randomize") << values << start << "вывод программы";
        // Boxes without a value are left out of the sentence, so it grows as the run goes on:
        // nothing after Start, X after one Next, M1 as well after two.
        QTest::newRow("loop variable set") << values << start + QStringList{next} << "вывод программы. X = 1";
        QTest::newRow("a value drawn")
            << values << start + QStringList(2, next) << "вывод программы. M1 = 3, X = 1";
        // Six presses of Next draw M3 = 2. Back undoes that draw, so M3 is gone from the sentence,
        // while X keeps the 3 it was given at press 5.
        QTest::newRow("a value taken back")
            << values << start + QStringList(6, next) + QStringList{QStringLiteral("Back")}
            << "вывод программы. M1 = 3, M2 = 5, X = 3";
        QTest::newRow("every box set")
            << values << start + QStringList(27, next)
            << "вывод программы. M1 = 3, M2 = 5, M3 = 2, M4 = 4, M5 = 2, X = 2, MAX = 5";
        QTest::newRow("after the run") << values << start + QStringList(36, next) << "вывод программы";
        QTest::newRow("stopped") << values
                                 << start + QStringList(5, next) + QStringList{QStringLiteral("Stop")}
                                 << "вывод программы";
    }
    void screenInWords()
    {
        QFETCH(QList<int>, values);
        QFETCH(QStringList, commands);
        QFETCH(QString, description);
        RunDriver run;
        run.supplyCells(values);
        for (const QString& command : commands)
            run.command(command);
        QCOMPARE(screenDescription(run.shown), description);
    }

    // What a screen reader is told of each step taken by hand: the statement and what it
    // changed, or, once the pupil has asked for it, the news alone, in this run and the next.
    void wholeRunAnnounced_data()
    {
        // Each SpeechForm command switches between the full and the brief form. A new run speaks
        // in full, so one switch gives the brief form and two return to the full one.
        QTest::addColumn<int>("formSwitches");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("in full") << 0 << expectedAnnouncements;
        QTest::newRow("brief") << 1 << expectedBriefAnnouncements;
        QTest::newRow("in full again") << 2 << expectedAnnouncements;
    }
    void wholeRunAnnounced()
    {
        QFETCH(int, formSwitches);
        QFETCH(QStringList, expected);
        RunDriver run;
        for (int i = 0; i < formSwitches; ++i)
            run.command(QStringLiteral("SpeechForm"));
        // The same driver plays both runs, so a form chosen before the first has to hold in the
        // second. play(run, 0) supplies the same five values again, which is why one expected list
        // serves both.
        for (int runs = 0; runs < 2; ++runs) {
            play(run, 0);
            QStringList heard{run.shown.announcement};
            // The sentence is taken after each press and the button looked at only then, so the
            // sentence of the last press, which ends the run, is in the list too.
            while (run.run.buttons().next) {
                run.command(QStringLiteral("Next"));
                heard << run.shown.announcement;
            }
            QCOMPARE(heard, expected);
        }
    }

    // By ear as by eye, the pupil tells each statement from the others: over every array
    // the program can draw, a sentence a step says by hand is said of one listing line
    // only (the counters of the three loops, the two assignments to MAX).
    void everySentenceNamesItsLine()
    {
        // The table outlives the single runs: a sentence heard with one array is held against the
        // lines it was said of with all the earlier ones.
        QHash<QString, int> lineOf;
        for (int number = 0; number < 4 * 4 * 4 * 4 * 4; ++number) {
            QList<int> values;
            // The base-4 digits of `number`, lowest first, each plus 2, are the five cells, so 0
            // to 1023 gives each array of values from 2 to 5 once. For 27 the digits are 3, 2, 1,
            // 0, 0 and the cells 5, 4, 3, 2, 2.
            for (int cell = 0, rest = number; cell < 5; ++cell, rest /= 4)
                values << 2 + rest % 4;
            RunDriver run;
            run.supplyCells(values);
            run.command(QStringLiteral("Start"));
            // Once the run is idle the loop stops, so the sentence told at the end, when no line
            // is highlighted, is not looked at.
            while (run.run.buttons().next) {
                const QString said = run.shown.announcement;
                const int line = run.shown.currentLine;
                // A sentence not heard before falls back to the current line and passes. One
                // already in the table must have come from this same line.
                QVERIFY2(
                    lineOf.value(said, line) == line,
                    qPrintable(
                        QStringLiteral("\"%1\" on lines %2 and %3").arg(said).arg(lineOf[said]).arg(line)));
                // Stored only after the comparison; stored before it, each sentence would agree
                // with itself and nothing could fail.
                lineOf[said] = line;
                run.command(QStringLiteral("Next"));
            }
        }
    }

    // An automatic run says less: its pace as it begins, then at the normal pace and slower
    // the cells drawn, the comparisons, each new maximum and the result; faster, the values
    // alone, each new maximum and the result.
    void automaticRunAnnounced_data()
    {
        QTest::addColumn<QStringList>("paceKeys");
        QTest::addColumn<QStringList>("heard");
        QStringList slowest = expectedAutomaticAnnouncements;
        // Only the opening sentence, which tells the pace, differs from the normal run. Changing
        // the copy leaves expectedAutomaticAnnouncements as it was, since Qt's lists detach on
        // writing.
        slowest.first() = QStringLiteral("Автоматически, 5 секунд на шаг.");
        QTest::newRow("normal pace") << QStringList{} << expectedAutomaticAnnouncements;
        // Four presses of "slower" lead from 1 second a step to 5; a single "faster" in the next
        // row leads to half a second.
        QTest::newRow("slowest pace") << QStringList(4, QStringLiteral("slower")) << slowest;
        QTest::newRow("fastest pace")
            << QStringList{QStringLiteral("faster")}
            << QStringList{"Полсекунды.",       "3.", "5.", "2.", "4.", "2.", "MAX = 3.", "MAX = 5.",
                           "Конец, максимум 5."};
    }
    void automaticRunAnnounced()
    {
        QFETCH(QStringList, paceKeys);
        QFETCH(QStringList, heard);
        RunDriver run;
        // The pace is set before Auto, because the sentence that opens the run names it. A key
        // other than "slower" counts as "faster".
        for (const QString& key : paceKeys)
            key == QLatin1String("slower") ? run.run.pace().slower() : run.run.pace().faster();
        run.supplyCells({3, 5, 2, 4, 2});
        run.command(QStringLiteral("Auto"));
        QStringList said{run.shown.announcement};
        // Each tick takes one step of the run. The run leaves automatic mode when it ends, which
        // ends the loop with the result as the last sentence.
        while (run.run.isAutomatic()) {
            run.command(QStringLiteral("tick"));
            said << run.shown.announcement;
        }
        // Steps passed over in silence, such as the loop line setting X = 2, leave an empty
        // announcement. Dropping those leaves what is really heard, so the expected lists say
        // nothing of where the silences fall.
        said.removeAll(QString());
        QCOMPARE(said, heard);
    }

    // `heard` is what the last command announced, `inFull` what is told when the present step is
    // asked for. They part wherever the announcement is short, silent or about something other
    // than a step, as after Pause.
    void announcement_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("inFull");
        const QStringList start{QStringLiteral("Start")};
        const QStringList next{QStringLiteral("Next")};
        QTest::newRow("before any run") << QList<int>{} << QStringList{} << ""
                                        << "Программа не выполняется.";
        QTest::newRow("the first step") << QList<int>{3, 5, 2, 4, 2} << start << "Начало программы."
                                        << "Строка 6, randomize. Начало программы.";
        QTest::newRow("a value drawn")
            << QList<int>{3, 5, 2, 4, 2} << start + QStringList(2, next.first()) << "Случайно M1 = 3."
            << "Строка 8, m x присвоить random 4 плюс 2. Случайно M1 = 3.";
        QTest::newRow("a loop's end")
            << QList<int>{3, 5, 2, 4, 2} << start + QStringList(11, next.first()) << "Заполнение окончено."
            << "Строка 7, цикл for, x от 1 до 5. Заполнение окончено.";
        QTest::newRow("equal is not greater")
            << QList<int>{4, 4, 4, 4, 4} << start + QStringList(26, next.first()) << "M2 не больше MAX."
            << "Строка 14, если m x больше max. M2 не больше MAX.";
        QTest::newRow("the maximum written")
            << QList<int>{3, 5, 2, 4, 2} << start + QStringList(35, next.first()) << "Выведен максимум 5."
            << "Строка 16, writeln, строка Максимум равно, и max. Выведен максимум 5.";
        QTest::newRow("stopped mid-run")
            << QList<int>{3, 5, 2, 4, 2} << start + QStringList(5, next.first()) + QStringList{"Stop"}
            << "Программа остановлена."
            << "Программа остановлена.";
        // With equal cells the run is over after 35 presses, so the 36th finds it idle, and the
        // end is still what is told.
        QTest::newRow("end of another run")
            << QList<int>{2, 2, 2, 2, 2} << start + QStringList(36, next.first()) << "Конец программы."
            << "Конец, максимум 2.";
        QTest::newRow("the end by hand, the maximum written by a tick")
            << QList<int>{3, 5, 2, 4, 2}
            << QStringList{"Auto"} + QStringList(35, QStringLiteral("tick")) + QStringList{"Pause", "Next"}
            << "Конец, максимум 5."
            << "Конец, максимум 5.";
        QTest::newRow("the end by a tick, the maximum written by hand")
            << QList<int>{3, 5, 2, 4, 2}
            << start + QStringList(35, next.first()) + QStringList{"Pause", "tick"} << "Конец программы."
            << "Конец, максимум 5.";
        // Back undoes the tick that wrote the maximum, and the first Next writes it again by hand.
        // The second then ends the run as if the tick had not been.
        QTest::newRow("the maximum written again after a step back")
            << QList<int>{3, 5, 2, 4, 2}
            << QStringList{"Auto"} + QStringList(35, QStringLiteral("tick")) +
                   QStringList{"Back", "Next", "Next"}
            << "Конец программы."
            << "Конец, максимум 5.";
        QTest::newRow("automatic run")
            << QList<int>{3, 5, 2, 4, 2} << QStringList{"Auto", "tick", "tick"} << "M1 = 3."
            << "Строка 8, m x присвоить random 4 плюс 2. Случайно M1 = 3.";
        // The third tick only moves X to 2, which an automatic run does not mention; asked for in
        // full, the step is still told.
        QTest::newRow("a loop's step in an automatic run")
            << QList<int>{3, 5, 2, 4, 2} << QStringList{"Auto", "tick", "tick", "tick"} << ""
            << "Строка 7, цикл for, x от 1 до 5. Заполнение, X = 2.";
        QTest::newRow("paused, then stepped by hand")
            << QList<int>{3, 5, 2, 4, 2} << QStringList{"Auto", "tick", "tick", "Pause", "Next"}
            << "Заполнение, X = 2."
            << "Строка 7, цикл for, x от 1 до 5. Заполнение, X = 2.";
        QTest::newRow("brief, the step in full still in full")
            << QList<int>{3, 5, 2, 4, 2} << QStringList{"SpeechForm", "Start", "Next", "Next"} << "M1 = 3."
            << "Строка 8, m x присвоить random 4 плюс 2. Случайно M1 = 3.";
        QTest::newRow("an automatic run begun")
            << QList<int>{3, 5, 2, 4, 2} << QStringList{"Auto"} << "Автоматически, 1 секунда на шаг."
            << "Строка 6, randomize. Начало программы.";
        QTest::newRow("paused") << QList<int>{3, 5, 2, 4, 2} << QStringList{"Auto", "tick", "Pause"}
                                << "Пауза, шаги вручную."
                                << "Строка 7, цикл for, x от 1 до 5. Заполнение, X = 1.";
        // The same command works both ways: a run started by hand goes on automatically, and the
        // sentence names the pace.
        QTest::newRow("resumed") << QList<int>{3, 5, 2, 4, 2} << QStringList{"Start", "Pause"}
                                 << "Продолжение, 1 секунда на шаг."
                                 << "Строка 6, randomize. Начало программы.";
        QTest::newRow("brief chosen")
            << QList<int>{} << QStringList{"SpeechForm"} << "Кратко, только изменения."
            << "Программа не выполняется.";
        QTest::newRow("full chosen again")
            << QList<int>{} << QStringList{"SpeechForm", "SpeechForm"} << "Подробно, оператор и изменения."
            << "Программа не выполняется.";
    }
    void announcement()
    {
        QFETCH(QList<int>, values);
        QFETCH(QStringList, commands);
        QFETCH(QString, heard);
        QFETCH(QString, inFull);
        RunDriver run;
        run.supplyCells(values);
        for (const QString& command : commands)
            run.command(command);
        QCOMPARE(run.shown.announcement, heard);
        // Asked for from the run's picture rather than from the last announcement, so neither the
        // brief form nor an automatic run shortens it.
        QCOMPARE(stepInFull(run.run.picture()), inFull);
    }

    void stopLeavesScreen_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("screen");
        // On an empty screen the closing line is followed by a break. After a line that has no
        // break, as in the rows below with output, the break goes in front and none follows. This
        // is how OutputScreen adds a line too.
        QTest::newRow("right after Start") << 0 << QStringLiteral("Программа закончена...\r\n");
        QTest::newRow("cells filled, nothing written") << 12 << QStringLiteral("Программа закончена...\r\n");
        // Presses 13 and 15 write the values, press 14 only moves X to 2, so 15 presses leave two
        // numbers of five characters each.
        QTest::newRow("two values written") << 15 << QStringLiteral("    3    5\r\nПрограмма закончена...");
        QTest::newRow("maximum written")
            << 35 << QStringLiteral("    3    5    2    4    2\r\nМаксимум = 5\r\nПрограмма закончена...");
    }
    void stopLeavesScreen()
    {
        QFETCH(int, presses);
        QFETCH(QString, screen);
        RunDriver run;
        play(run, presses);
        run.command(QStringLiteral("Stop"));
        QCOMPARE(run.screen, screen);
        // Stop clears the boxes and the highlight as the end of the program does, but what the
        // program wrote stays on the screen.
        QCOMPARE(pictureText(run.shown).text(),
                 QStringLiteral("line 0; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i"));
        QCOMPARE(run.enabledButtons(), QStringLiteral("Start Auto"));
    }

    // A step taken back: the picture, the screen and the buttons as they were before it,
    // a screen reader told so and told the step now shown in full on request; Next then
    // plays the same step again, with the same value.
    void stepBack_data()
    {
        // `presses` leads to the step that is then taken back, so a row's display and screen are
        // those of one press fewer: 2 gives the picture of press 1.
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("heard");
        // Values 3, 5, 2, 4, 2; presses of Next after Start, then the step taken back, told
        // with where the run now is.
        QTest::newRow("a value drawn") << 2 << "line 7; blue 7 8; cells ?!i ?!i ?!i ?!i ?!i; X 1Y; MAX ?!i"
                                       << ""
                                       << "Шаг назад. Заполнение, X = 1.";
        QTest::newRow("the filling loop's end")
            << 11 << "line 8; blue 7 8; cells 3i 5i 2i 4i 2Y; X 5i; MAX ?!i"
            << ""
            << "Шаг назад. Случайно M5 = 2.";
        QTest::newRow("the first value written")
            << 13 << "line 9; blue 9 10; cells 3i 5i 2i 4i 2i; X 1Y; MAX ?!i"
            << ""
            << "Шаг назад. Вывод, X = 1.";
        // Press 15 wrote the 5. Taking it back removes only those characters and leaves the "
        // 3" of press 13.
        QTest::newRow("a value written after another")
            << 15 << "line 9; blue 9 10; cells 3i 5i 2i 4i 2i; X 2Y; MAX ?!i"
            << "    3"
            << "Шаг назад. Вывод, X = 2.";
        QTest::newRow("a new maximum")
            << 27 << "line 14; blue 13; green 14 15; cells 3i 5O 2i 4i 2i; X 2i; MAX 3O"
            << "    3    5    2    4    2"
            << "Шаг назад. M2 больше MAX.";
        QTest::newRow("a condition that fails")
            << 29 << "line 13; blue 13 14 15; cells 3i 5i 2i 4i 2i; X 3Y; MAX 5i"
            << "    3    5    2    4    2"
            << "Шаг назад. Поиск, X = 3.";
        QTest::newRow("the maximum written")
            << 35 << "line 13; blue 13 14 15; cells 3i 5i 2i 4i 2i; X 6Y; MAX 5i"
            << "    3    5    2    4    2"
            << "Шаг назад. Поиск окончен.";
    }
    void stepBack()
    {
        QFETCH(int, presses);
        QFETCH(QString, display);
        QFETCH(QString, screen);
        QFETCH(QString, heard);
        RunDriver run;
        play(run, presses);
        // Copies, because Back and Next change what the driver shows, and the replayed step has to
        // be compared with the first showing.
        const Picture taken = run.shown;
        const QString screenAfter = run.screen;
        run.supplyCells({4, 4, 4, 4, 4}); // what a second draw would give
        run.command(QStringLiteral("Back"));
        QCOMPARE(pictureText(run.shown).text(), display);
        QCOMPARE(run.screen, screen);
        QCOMPARE(run.shown.announcement, heard);
        // The run is still under way after a step back, so Start and Auto are not offered.
        QCOMPARE(run.enabledButtons(), QStringLiteral("Next Stop Pause"));
        run.command(QStringLiteral("Next"));
        // The whole picture is compared, announcement included. Where the step drew a cell, the 4s
        // supplied above would show up here if Next drew again instead of using the kept value.
        QCOMPARE(run.shown, taken);
        QCOMPARE(run.screen, screenAfter);
    }

    // Forward through a whole run, back to its first step, forward again: each step back
    // shows what that step showed on the way forward, and the run plays again as it did.
    void backThroughWholeRun()
    {
        RunDriver run;
        play(run, 0);
        QList<Picture> forward{run.shown};
        QStringList screens{run.screen};
        for (int press = 0; press < 35; ++press) {
            run.command(QStringLiteral("Next"));
            forward << run.shown;
            screens << run.screen;
        }
        run.supplyCells({2, 2, 2, 2, 2});
        // A step back has an announcement of its own, opening with "Шаг назад.", so the
        // announcement and `written` are emptied on both sides before comparing. The picture is
        // taken by value, which leaves the list untouched for the replay below.
        const auto withoutStep = [](Picture picture) {
            picture.written.clear();
            picture.announcement.clear();
            return picture;
        };
        // The run stands at index 35, so the first Back has to show index 34. The index is signed,
        // as the loop ends by passing below 0.
        for (qsizetype step = forward.size() - 2; step >= 0; --step) {
            run.command(QStringLiteral("Back"));
            QCOMPARE(withoutStep(run.shown), withoutStep(forward[step]));
            QCOMPARE(run.screen, screens[step]);
        }
        // One Back more than there are steps: the run stays on its first step, with the screen
        // still empty.
        run.command(QStringLiteral("Back"));
        QCOMPARE(run.screen, screens.first());
        QCOMPARE(run.shown.currentLine, 6);
        // Going forward, the pictures must match in full, with nothing emptied first. The 2s
        // supplied above are not to appear, since each draw was already made.
        for (qsizetype step = 1; step < forward.size(); ++step) {
            run.command(QStringLiteral("Next"));
            QCOMPARE(run.shown, forward[step]);
        }
        QCOMPARE(run.screen, screens.last());
    }

    // The kept values belong to one run: the next run draws its own.
    void newRunDrawsAfresh()
    {
        RunDriver run;
        play(run, 2);
        run.command(QStringLiteral("Back"));
        run.command(QStringLiteral("Stop"));
        // These take the place of the values not yet drawn from the first supply: the next draw is
        // to give 4, not the 5 that came after the 3.
        run.supplyCells({4, 2, 2, 2, 2});
        run.command(QStringLiteral("Start"));
        run.command(QStringLiteral("Next"));
        run.command(QStringLiteral("Next"));
        // A 3 here would mean that the value kept by Back had outlived Stop.
        QCOMPARE(caption(run.shown.cells[1]), QStringLiteral("4"));
    }

    void finishedRunLeavesThreeLines()
    {
        RunDriver run;
        play(run, 0);
        // The five numbers share a line because each is appended to it; the maximum and the
        // closing words are lines of their own, with no break after the last.
        run.nextUntilIdle();
        QCOMPARE(run.screen,
                 QStringLiteral("    3    5    2    4    2\r\nМаксимум = 5\r\nПрограмма закончена..."));
    }

    void secondRunStartsAfresh()
    {
        RunDriver run;
        play(run, 0);
        run.nextUntilIdle();
        run.supplyCells({2, 2, 2, 2, 2});
        run.command(QStringLiteral("Start"));
        // The three lines of the first run stay on the screen until this Start, which empties it
        // along with the boxes.
        QCOMPARE(run.screen, QString());
        QCOMPARE(pictureText(run.shown).text(),
                 QStringLiteral("line 6; cells ?!i ?!i ?!i ?!i ?!i; X ?!i; MAX ?!i"));
        run.nextUntilIdle();
        QCOMPARE(run.screen,
                 QStringLiteral("    2    2    2    2    2\r\nМаксимум = 2\r\nПрограмма закончена..."));
    }
};

// This main creates a QCoreApplication only, so the runs need no display. A widget cannot be
// created under it; a case that needs one belongs with a QTEST_MAIN.
QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
