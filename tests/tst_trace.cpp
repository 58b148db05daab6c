// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureText.h"
#include "RunDriver.h"
#include "run/ChosenValues.h"
#include "run/TraceExport.h"

#include <QHash>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

// The trace table, with no window: a row for each step played, holding what the window
// showed after it, kept and dropped as the commands go, and the table as it is copied.
class TraceTest : public QObject
{
    Q_OBJECT

private:
    static inline const QStringList header{"Шаг",  "Строка", "Оператор", "X",   "M[1]",    "M[2]",
                                           "M[3]", "M[4]",   "M[5]",     "MAX", "Условие", "Вывод"};
    // The statements as the table names them: the listing's, blanks collapsed, without
    // their semicolons.
    static inline const QHash<int, QString> statements{{6, "randomize"},
                                                       {7, "for x := 1 to 5 do"},
                                                       {8, "m[x] := random(4)+2"},
                                                       {9, "for x := 1 to 5 do"},
                                                       {10, "write(m[x]:5)"},
                                                       {11, "writeln"},
                                                       {12, "max := m[1]"},
                                                       {13, "for x := 2 to 5 do"},
                                                       {14, "if m[x] > max then"},
                                                       {15, "max := m[x]"},
                                                       {16, "writeln('Максимум = ', max)"}};

    static void start(RunDriver& run, const QString& values)
    {
        run.run.chooseValues(ChosenValues::read(values));
        run.command(QStringLiteral("Start"));
    }

    // What the screen gained in a step, line breaks left out; a cleared screen gained
    // nothing.
    static QString wrote(const QString& before, const QString& after)
    {
        return after.startsWith(before) ? after.mid(before.size()).remove(QStringLiteral("\r\n")) : after;
    }

    // The row the window's picture and screen give for step `step`, column by column: the
    // boxes' captions, and on the comparison's line its outcome for the values shown.
    static QStringList shownRow(int step, const RunDriver& run, const QString& written)
    {
        const PictureText shown = pictureText(run.shown);
        QStringList boxes;
        for (const QString& box : shown.boxes)
            boxes << box.chopped(1); // the caption without its background's letter
        const int line = shown.yellowLine;
        QString condition;
        if (line == 14) {
            const int x = boxes[5].toInt();
            condition =
                boxes[x - 1].toInt() > boxes[6].toInt() ? QStringLiteral("истина") : QStringLiteral("ложь");
        }
        return QStringList{QString::number(step), line != 0 ? QString::number(line) : QString(),
                           statements.value(line), boxes[5]} +
               boxes.mid(0, 5) + QStringList{boxes[6], condition, written};
    }

    // A row as one text, so that a difference shows the whole row with its step's number.
    static QString joined(const QStringList& cells) { return cells.join(QStringLiteral(" | ")); }

    static QStringList texts(const QList<TraceRow>& rows)
    {
        QStringList all;
        for (const TraceRow& row : rows)
            all << joined(row.texts());
        return all;
    }

    // As a spreadsheet reads pasted text: rows at line breaks, cells at tabs.
    static QList<QStringList> parsedTabSeparated(const QString& text)
    {
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        QList<QStringList> rows;
        for (const QString& line : lines)
            rows << line.split(QLatin1Char('\t'));
        return rows;
    }

    // The cells of an HTML table, header row first, as a word processor shows them.
    static QList<QStringList> parsedHtml(const QString& html)
    {
        QList<QStringList> rows;
        QXmlStreamReader reader(html);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("tr"))
                rows << QStringList();
            else if (reader.name() == QLatin1String("td") || reader.name() == QLatin1String("th"))
                rows.last() << reader.readElementText().replace(QChar(0xA0), QLatin1Char(' '));
        }
        if (reader.hasError())
            qWarning("%s", qPrintable(reader.errorString()));
        return reader.hasError() ? QList<QStringList>() : rows;
    }

    // Value set `number` of the 4^5 that random(4)+2 can draw, counted as a number in base
    // 4 whose digits 0 to 3 stand for the values 2 to 5: 0 is "2,2,2,2,2".
    static QList<int> valueSet(int number)
    {
        QList<int> values;
        for (int cell = 0; cell < 5; ++cell, number /= 4)
            values.prepend(number % 4 + 2);
        return values;
    }

private slots:
    // Every value set the program can draw: forward, each row as the window showed that
    // step, as many rows as steps; then back from the last statement to the first, the
    // table losing a row a step and its last row what the window shows again.
    void everyValueSet_data()
    {
        QTest::addColumn<QString>("values");
        for (int number = 0; number < 4 * 4 * 4 * 4 * 4; ++number) {
            QStringList values;
            for (int value : valueSet(number))
                values << QString::number(value);
            QTest::newRow(qPrintable(values.join(QLatin1Char(',')))) << values.join(QLatin1Char(','));
        }
    }
    void everyValueSet()
    {
        QFETCH(QString, values);
        RunDriver run;
        QString before = run.screen;
        start(run, values);
        QStringList forward{joined(shownRow(1, run, wrote(before, run.screen)))};
        QCOMPARE(texts(run.run.trace().rows()), forward);
        while (run.run.buttons().next) {
            before = run.screen;
            run.command(QStringLiteral("Next"));
            forward << joined(shownRow(int(forward.size()) + 1, run, wrote(before, run.screen)));
            QCOMPARE(texts(run.run.trace().rows()), forward);
        }
        // A run takes 36 steps and one for each value greater than all before it.
        int greater = 0;
        int highest = 0;
        for (const QString& value : values.split(QLatin1Char(','))) {
            if (highest != 0 && value.toInt() > highest)
                ++greater;
            highest = std::max(highest, value.toInt());
        }
        QCOMPARE(forward.size(), 36 + greater);

        start(run, values);
        while (run.shown.currentLine != 16)
            run.command(QStringLiteral("Next"));
        QCOMPARE(texts(run.run.trace().rows()), forward.mid(0, forward.size() - 1));
        for (qsizetype rows = forward.size() - 2; rows >= 1; --rows) {
            run.command(QStringLiteral("Back"));
            QCOMPARE(texts(run.run.trace().rows()), forward.mid(0, rows));
            const TraceRow& last = run.run.trace().rows().last();
            QCOMPARE(joined(last.texts()), joined(shownRow(int(rows), run, last.written)));
        }
    }

    // Which steps the table holds after the commands, by their lines, numbered from 1.
    // Values 3, 5, 2, 4, 2.
    void commands_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QList<int>>("lines");
        const QStringList start{QStringLiteral("Start")};
        const QStringList threeSteps = start + QStringList(3, QStringLiteral("Next"));
        QTest::newRow("before any run") << QStringList{} << QList<int>{};
        QTest::newRow("Start") << start << QList<int>{6};
        QTest::newRow("Next") << threeSteps << QList<int>{6, 7, 8, 7};
        QTest::newRow("ticks") << QStringList{"Auto", "tick", "tick"} << QList<int>{6, 7, 8};
        QTest::newRow("Back removes the last row") << threeSteps + QStringList{"Back"} << QList<int>{6, 7, 8};
        QTest::newRow("Back, then Next")
            << threeSteps + QStringList{"Back", "Back", "Next"} << QList<int>{6, 7, 8};
        QTest::newRow("Back at the first step") << start + QStringList{"Back"} << QList<int>{6};
        QTest::newRow("Back pauses an automatic run")
            << QStringList{"Auto", "tick", "tick", "Back", "tick"} << QList<int>{6, 7};
        QTest::newRow("Stop leaves the table") << threeSteps + QStringList{"Stop"} << QList<int>{6, 7, 8, 7};
        QTest::newRow("Back after Stop")
            << threeSteps + QStringList{"Stop", "Back"} << QList<int>{6, 7, 8, 7};
        QTest::newRow("a new run starts a new table")
            << threeSteps + QStringList{"Stop"} + start << QList<int>{6};
        QTest::newRow("an automatic run after a whole run")
            << start + QStringList(36, QStringLiteral("Next")) + QStringList{"Auto"} << QList<int>{6};
    }
    void commands()
    {
        QFETCH(QStringList, commands);
        QFETCH(QList<int>, lines);
        RunDriver run;
        run.run.chooseValues(ChosenValues::read(QStringLiteral("3,5,2,4,2")));
        for (const QString& command : commands)
            run.command(command);
        QList<int> shown;
        for (const TraceRow& row : run.run.trace().rows()) {
            QCOMPARE(row.step, shown.size() + 1);
            shown << row.line;
        }
        QCOMPARE(shown, lines);
    }

    // Rows of the run of 3, 5, 2, 4, 2 as the design shows those steps.
    void rows_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("randomize") << 1 << QStringList{"1",  "6",  "randomize", "?!", "?!", "?!",
                                                       "?!", "?!", "?!",        "?!", "",   ""};
        QTest::newRow("cell 1 drawn")
            << 3
            << QStringList{"3", "8", "m[x] := random(4)+2", "1", "3", "?!", "?!", "?!", "?!", "?!", "", ""};
        QTest::newRow("cell 1 written")
            << 14
            << QStringList{"14", "10", "write(m[x]:5)", "1", "3", "5", "2", "4", "2", "?!", "", "    3"};
        QTest::newRow("5 > 3 holds") << 27 << QStringList{"27", "14",     "if m[x] > max then",
                                                          "2",  "3",      "5",
                                                          "2",  "4",      "2",
                                                          "3",  "истина", ""};
        QTest::newRow("the new maximum")
            << 28 << QStringList{"28", "15", "max := m[x]", "2", "3", "5", "2", "4", "2", "5", "", ""};
        QTest::newRow("2 > 5 fails") << 30 << QStringList{"30", "14",   "if m[x] > max then",
                                                          "3",  "3",    "5",
                                                          "2",  "4",    "2",
                                                          "5",  "ложь", ""};
        QTest::newRow("the maximum written") << 36 << QStringList{"36", "16", "writeln('Максимум = ', max)",
                                                                  "6",  "3",  "5",
                                                                  "2",  "4",  "2",
                                                                  "5",  "",   "Максимум = 5"};
        QTest::newRow("the end") << 37 << QStringList{"37", "",   "",   "?!", "?!", "?!",
                                                      "?!", "?!", "?!", "?!", "",   "Программа закончена..."};
    }
    void rows()
    {
        QFETCH(int, step);
        QFETCH(QStringList, cells);
        RunDriver run;
        start(run, QStringLiteral("3,5,2,4,2"));
        run.nextUntilIdle();
        const QList<TraceRow>& rows = run.run.trace().rows();
        QCOMPARE(rows.size(), 37);
        QCOMPARE(joined(rows[step - 1].texts()), joined(cells));
    }

    // The copied table, as a spreadsheet and a word processor read it, holds the header and
    // the same rows, whole or part way through a run.
    void copies_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<int>("presses"); // of Next after Start, -1 for until the end
        QTest::newRow("a whole run") << "3,5,2,4,2" << -1;
        QTest::newRow("the longest run") << "2,3,4,5,2" << -1;
        QTest::newRow("part way") << "4,4,4,4,4" << 13;
    }
    void copies()
    {
        QFETCH(QString, values);
        QFETCH(int, presses);
        RunDriver run;
        start(run, values);
        if (presses < 0)
            run.nextUntilIdle();
        for (int press = 0; press < presses; ++press)
            run.command(QStringLiteral("Next"));
        const QList<TraceRow>& rows = run.run.trace().rows();
        QList<QStringList> table{header};
        for (const TraceRow& row : rows)
            table << row.texts();

        const QString text = tabSeparated(rows);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        QCOMPARE(parsedTabSeparated(text), table);

        const QString html = htmlTable(rows);
        QCOMPARE(parsedHtml(html), table);
    }

    // What a word processor would read otherwise: the comparison's ">" as markup, the
    // screen's "    3" as "3".
    void htmlKeepsTheTexts()
    {
        RunDriver run;
        start(run, QStringLiteral("3,5,2,4,2"));
        run.nextUntilIdle();
        const QString html = htmlTable(run.run.trace().rows());
        QVERIFY(html.contains(QStringLiteral("<td>if m[x] &gt; max then</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>&#160;&#160;&#160;&#160;3</td>")));
    }
};

QTEST_GUILESS_MAIN(TraceTest)
#include "tst_trace.moc"
