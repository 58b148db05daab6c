// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunDriver.h"
#include "run/ChosenValues.h"

#include <QTest>

// The teacher's values, with no window: what --values takes, and the runs that draw them
// in place of random ones.
class ChosenValuesTest : public QObject
{
    Q_OBJECT

private:
    // Each of 3, 4 and 5 beats the maximum before it and the last 2 does not, so this input
    // replaces the maximum three times.
    static constexpr char longestRun[] = "2,3,4,5,2";
    // Each value fills five columns, padded on the left, and rows end in \r\n. The text holds
    // Cyrillic, so the tests decode it with fromUtf8() before comparing.
    static constexpr char longestRunScreen[] =
        "    2    3    4    5    2\r\nМаксимум = 5\r\nПрограмма закончена...";

    // A run whose random draws would give 3s, so that a chosen value shows where it is drawn.
    static void feedThrees(RunDriver& run) { run.supplyCells(QList<int>(20, 3)); }

    // A failed QVERIFY returns from this helper alone: the calling test goes on with nothing
    // chosen, and its own comparisons then meet the 3s fed to the run. The text must be Latin-1.
    static void choose(RunDriver& run, const char* values)
    {
        const std::optional<ChosenValues> chosen = ChosenValues::read(QString::fromLatin1(values));
        QVERIFY(chosen);
        run.run.chooseValues(chosen);
    }

private slots:
    // Qt Test calls read() once for each row added here; QFETCH there finds a column by its name
    // and type, so both must match.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("values"); // empty where the text is refused
        QTest::newRow("the longest run") << longestRun << QList<int>{2, 3, 4, 5, 2};
        QTest::newRow("all the lowest") << "2,2,2,2,2" << QList<int>{2, 2, 2, 2, 2};
        QTest::newRow("all the highest") << "5,5,5,5,5" << QList<int>{5, 5, 5, 5, 5};
        const QList<int> refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("four values") << "4,4,4,4" << refused;
        QTest::newRow("six values") << "4,4,4,4,4,4" << refused;
        // 1 and 6 are the nearest values outside the range 2 to 5, whose two ends the accepted
        // rows cover.
        QTest::newRow("below the range") << "4,4,1,4,4" << refused;
        QTest::newRow("above the range") << "4,4,4,4,6" << refused;
        QTest::newRow("two digits") << "4,4,4,4,44" << refused;
        // As a number 04 is 4, and so are +4 and 4.0 below: these rows hold read() to the way a
        // value is written, not just to what it amounts to.
        QTest::newRow("leading zero") << "04,4,4,4,4" << refused;
        QTest::newRow("sign") << "+4,4,4,4,4" << refused;
        QTest::newRow("decimal point") << "4.0,4,4,4,4" << refused;
        QTest::newRow("semicolons") << "4;4;4;4;4" << refused;
        QTest::newRow("spaces") << "4 4 4 4 4" << refused;
        QTest::newRow("space after a comma") << "4, 4,4,4,4" << refused;
        // Splitting at the commas still gives five parts here, one of them empty, so counting
        // parts would not be enough to refuse it.
        QTest::newRow("value left out") << "4,4,,4,4" << refused;
        QTest::newRow("trailing comma") << "4,4,4,4,4," << refused;
        QTest::newRow("letters") << "a,b,c,d,e" << refused;
        // QChar::isDigit() is true for this digit and for the Arabic-Indic one, so a check built
        // on it would let both through.
        QTest::newRow("full-width digit") << "４,4,4,4,4" << refused;
        QTest::newRow("Arabic-Indic digit") << "٤,4,4,4,4" << refused;
        // In a regular expression $ also matches just before a final line break, so a pattern
        // ended that way would accept this text.
        QTest::newRow("line break") << "4,4,4,4,4\n" << refused;
        // The comma also ends the \x1b escape; a hex digit straight after it would be read as part
        // of the character.
        QTest::newRow("escape character") << "4,4,\x1b,4,4" << refused;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, values);
        const std::optional<ChosenValues> chosen = ChosenValues::read(text);
        QCOMPARE(chosen ? chosen->values() : QList<int>(), values);
    }

    // The lesson's cases, each as the run shows it: the line on yellow after Start and after
    // every Next (0 once idle), MAX's caption each time it changes, and the screen at the end.
    void run_data()
    {
        QTest::addColumn<QString>("values");
        // The length of the list of lines, with the entry for Start counted: 36 means Start and 35
        // times Next.
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QStringList>("maxima");
        QTest::addColumn<QString>("screen");
        QTest::newRow("equal values never replace the maximum")
            << "4,4,4,4,4" << 36
            << QList<int>{6, 7,  8, 7,  8, 7,  8,  7,  8,  7,  8,  7,  9,  10, 9,  10, 9,  10,
                          9, 10, 9, 10, 9, 11, 12, 13, 14, 13, 14, 13, 14, 13, 14, 13, 16, 0}
            << QStringList{"4"} << "    4    4    4    4    4\r\nМаксимум = 4\r\nПрограмма закончена...";
        QTest::newRow("a new maximum three times")
            << longestRun << 39
            << QList<int>{6, 7,  8, 7,  8,  7,  8,  7,  8,  7,  8,  7,  9,  10, 9,  10, 9,  10, 9, 10,
                          9, 10, 9, 11, 12, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 13, 16, 0}
            << QStringList{"2", "3", "4", "5"} << longestRunScreen;
        QTest::newRow("the first is the largest")
            << "5,2,2,2,2" << 36
            << QList<int>{6, 7,  8, 7,  8, 7,  8,  7,  8,  7,  8,  7,  9,  10, 9,  10, 9,  10,
                          9, 10, 9, 10, 9, 11, 12, 13, 14, 13, 14, 13, 14, 13, 14, 13, 16, 0}
            << QStringList{"5"} << "    5    2    2    2    2\r\nМаксимум = 5\r\nПрограмма закончена...";
    }
    void run()
    {
        QFETCH(QString, values);
        QFETCH(int, steps);
        QFETCH(QList<int>, lines);
        QFETCH(QStringList, maxima);
        QFETCH(QString, screen);
        RunDriver run;
        feedThrees(run);
        // Chosen before Start, since a choice made later would count only for the following run.
        choose(run, qPrintable(values));
        run.command(QStringLiteral("Start"));
        QList<int> shown{run.shown.currentLine};
        QStringList maximaShown;
        while (run.run.buttons().next) {
            run.command(QStringLiteral("Next"));
            shown << run.shown.currentLine;
            const QString maximum = caption(run.shown.max);
            // Nothing is noted until MAX holds a value, and a caption that stays the same over
            // many steps is noted once.
            if (run.shown.max.value && (maximaShown.isEmpty() || maximaShown.last() != maximum))
                maximaShown << maximum;
        }
        QCOMPARE(shown.size(), steps);
        QCOMPARE(shown, lines);
        QCOMPARE(maximaShown, maxima);
        QCOMPARE(run.screen, screen);
    }

    // Every run draws the values from the first cell on, whatever the run before it drew,
    // and a step taken back draws the same value again. After the commands, Next until
    // the end.
    void everyRunDrawsThem_data()
    {
        QTest::addColumn<QStringList>("commands");
        const QStringList start{QStringLiteral("Start")};
        const QString next = QStringLiteral("Next");
        QTest::newRow("the first run") << start;
        QTest::newRow("after a whole run") << start + QStringList(36, next) + start;
        QTest::newRow("after a run stopped after one draw")
            << start + QStringList{next, next, QStringLiteral("Stop")} + start;
        QTest::newRow("automatic, after one stopped after two draws")
            << QStringList{"Auto", "tick", "tick", "tick", "tick", "Stop", "Auto", "Pause"};
        QTest::newRow("steps back over three draws")
            << start + QStringList(6, next) + QStringList(5, QStringLiteral("Back"));
    }
    void everyRunDrawsThem()
    {
        QFETCH(QStringList, commands);
        RunDriver run;
        feedThrees(run);
        choose(run, longestRun);
        for (const QString& command : commands)
            run.command(command);
        run.nextUntilIdle();
        // The whole screen is compared, so output left over from an earlier run would fail here
        // too.
        QCOMPARE(run.screen, QString::fromUtf8(longestRunScreen));
    }

    // Values chosen or cleared during a run are the next run's: the run going on keeps
    // what it draws.
    void choiceIsTheNextRuns()
    {
        RunDriver run;
        feedThrees(run);
        run.command(QStringLiteral("Start"));
        run.command(QStringLiteral("Next"));
        run.command(QStringLiteral("Next"));
        // Chosen with four of the five cells still to fill: those must come out as 3s as well.
        choose(run, longestRun);
        run.nextUntilIdle();
        QCOMPARE(run.screen.section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("    3    3    3    3    3"));

        // This second run is the first to use the values chosen during the one before.
        run.command(QStringLiteral("Start"));
        run.command(QStringLiteral("Next"));
        run.command(QStringLiteral("Next"));
        // Clearing in mid-run must leave 2,3,4,5,2 in force up to this run's end.
        run.run.chooseValues(std::nullopt);
        run.nextUntilIdle();
        QCOMPARE(run.screen, QString::fromUtf8(longestRunScreen));

        // With the choice cleared, the third run draws at random again, so its draws are fed to
        // make the row known.
        feedThrees(run);
        run.command(QStringLiteral("Start"));
        run.nextUntilIdle();
        QCOMPARE(run.screen.section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("    3    3    3    3    3"));
    }
};

// Runs with a QCoreApplication and no GUI, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(ChosenValuesTest)
#include "tst_chosen_values.moc"
