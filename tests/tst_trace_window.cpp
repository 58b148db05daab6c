// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignColors.h"
#include "Heard.h"
#include "TraceWindowReader.h"
#include "WindowDriver.h"
#include "widgets/Look.h"

#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QXmlStreamReader>

// The trace table's window beside the main one (F3) and the teacher's values (F2), as a
// teacher and a pupil use them: the table against what the main window showed at each
// step, its copy, what a screen reader reads of it, and both windows on a projector.
class TraceWindowTest : public QObject
{
    Q_OBJECT

private:
    static inline const QStringList header{"Шаг",  "Строка", "Оператор", "X",   "M[1]",    "M[2]",
                                           "M[3]", "M[4]",   "M[5]",     "MAX", "Условие", "Вывод"};

    // The row the main window's labels give for step `step`: the yellow line and its
    // statement as the listing writes it (blanks collapsed, no semicolon), the boxes, the
    // outcome a condition's line shows by its ink, and what the screen gained.
    static QStringList shownRow(const WindowDriver& window, int step, const QString& wrote)
    {
        const int line = window.highlightedLine();
        QString statement;
        QString condition;
        if (line != 0) {
            statement = window.listingLine(line)->text().simplified();
            if (statement.endsWith(QLatin1Char(';')))
                statement.chop(1);
            if (statement.startsWith(QLatin1String("if "))) {
                const QColor ink = fontColor(window.listingLine(line));
                condition = ink == Color::green    ? QStringLiteral("истина")
                            : ink == Color::maroon ? QStringLiteral("ложь")
                                                   : ink.name();
            }
        }
        QStringList row{QString::number(step), line != 0 ? QString::number(line) : QString(), statement,
                        window.label(QStringLiteral("xx"))->text()};
        for (int cell = 1; cell <= 5; ++cell)
            row << window.label(QStringLiteral("m%1").arg(cell))->text();
        return row << window.label(QStringLiteral("lMax"))->text() << condition << wrote;
    }

    static QString gained(const QString& before, const QString& after)
    {
        return after.startsWith(before) ? after.mid(before.size()).remove(QStringLiteral("\r\n")) : after;
    }

    // The rows on yellow, by the colour the view paints them.
    static QList<int> yellowRows(QTableView* table)
    {
        QList<int> rows;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>() == Color::yellow)
                rows << row;
        }
        return rows;
    }

    static void openTrace(WindowDriver& window)
    {
        pressKey(&window.mainWindow, Qt::Key_F3);
        QVERIFY(traceTable());
        QVERIFY(QTest::qWaitForWindowExposed(traceWindow()));
    }

    static QDialog* openValues(WindowDriver& window)
    {
        pressKey(&window.mainWindow, Qt::Key_F2);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowActive(dialog))
            qFatal("F2 opened no dialog");
        return dialog;
    }

    // Types the values into the dialog's boxes, from the first, moving on by Tab; Enter
    // sets them.
    static void typeValues(QDialog* dialog, const QList<int>& values)
    {
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i > 0)
                pressKey(dialog, Qt::Key_Tab);
            QWidget* box = QApplication::focusWidget();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::number(values[i]));
        }
        pressKey(dialog, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    }

    static QPushButton* button(QDialog* dialog, const QString& caption)
    {
        for (QPushButton* each : dialog->findChildren<QPushButton*>()) {
            if (each->text() == caption)
                return each;
        }
        qFatal("no button %s", qPrintable(caption));
    }

    static QString drawnShown()
    {
        return traceWindow()->findChild<QLabel*>(QStringLiteral("drawnByNewRuns"))->text();
    }

    static QList<QStringList> parsedTabSeparated(const QString& text)
    {
        QList<QStringList> rows;
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            rows << line.split(QLatin1Char('\t'));
        return rows;
    }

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
        return reader.hasError() ? QList<QStringList>() : rows;
    }

private slots:
    void initTestCase() { setUpLook(); }

    // A whole run with the teacher's values, set by F2, where the random draws would give
    // 3s: after every step the table's rows, as a screen reader reads them, are what the
    // main window showed after each step so far, the last on yellow. Then back to the
    // first step, a row lost at each, the last row what the window shows again; then
    // forward again, the same rows as before.
    void tableIsWhatTheWindowShowed_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("steps");
        QTest::newRow("all equal") << QList<int>{4, 4, 4, 4, 4} << 36;
        QTest::newRow("first is largest") << QList<int>{5, 2, 2, 2, 2} << 36;
        QTest::newRow("longest run") << QList<int>{2, 3, 4, 5, 2} << 39;
        QTest::newRow("new maximum at 2") << QList<int>{3, 5, 2, 4, 2} << 37;
    }
    void tableIsWhatTheWindowShowed()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, steps);
        WindowDriver window;
        window.supplyCells(QList<int>(20, 3));
        openTrace(window);
        typeValues(openValues(window), values);
        QTableView* table = traceTable();

        QList<QStringList> shown;
        QStringList screens;
        const auto step = [&](const QString& button) {
            const QString before = window.screen();
            window.click(button);
            shown << shownRow(window, int(shown.size()) + 1, gained(before, window.screen()));
            screens << window.screen();
        };
        step(QStringLiteral("bbStart"));
        while (window.button(QStringLiteral("bbNext"))->isEnabled()) {
            step(QStringLiteral("bbNext"));
            QCOMPARE(heardRows(table), shown);
            QCOMPARE(yellowRows(table),
                     window.highlightedLine() ? QList<int>{int(shown.size()) - 1} : QList<int>());
        }
        QCOMPARE(shown.size(), steps);
        QCOMPARE(heardRows(table), shown);

        // Played again, the same.
        const QList<QStringList> forward = shown;
        shown.clear();
        screens.clear();
        step(QStringLiteral("bbStart"));
        for (int guard = 0; guard < 100 && window.button(QStringLiteral("bbNext"))->isEnabled(); ++guard)
            step(QStringLiteral("bbNext"));
        QCOMPARE(shown, forward);
        // Back from the end is no step: from the last statement but one.
        window.click(QStringLiteral("bbStart"));
        for (int i = 1; i < steps - 1; ++i)
            window.click(QStringLiteral("bbNext"));
        for (int rows = steps - 2; rows >= 1; --rows) {
            pressKey(&window.mainWindow, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(heardRows(table), forward.mid(0, rows));
            QStringList now = shownRow(window, rows, forward[rows - 1].last());
            QCOMPARE(now, forward[rows - 1]);
            QCOMPARE(window.screen(), screens[rows - 1]);
            QCOMPARE(yellowRows(table), QList<int>{rows - 1});
        }
        window.nextUntilIdle();
        QCOMPARE(heardRows(table), forward);
    }

    // The commands that play no step leave the table as it is: Pause, the speech's form
    // and the zoom; Stop too, to read, with no row on yellow as no line is. Ticks add
    // rows as Next does, and the next run starts a table of its own.
    void onlyStepsChangeTheTable()
    {
        WindowDriver window;
        openTrace(window);
        window.click(QStringLiteral("bbAuto"));
        for (int i = 0; i < 5; ++i)
            window.tick();
        QTableView* table = traceTable();
        QList<QStringList> rows = heardRows(table);
        QCOMPARE(rows.size(), 6);
        window.click(QStringLiteral("bbPauseAuto"));
        pressKey(&window.mainWindow, Qt::Key_F11);
        pressKey(&window.mainWindow, Qt::Key_F9);
        pressKey(&window.mainWindow, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(heardRows(table), rows);
        QCOMPARE(yellowRows(table), QList<int>{5});
        window.click(QStringLiteral("bbNext"));
        rows = heardRows(table);
        QCOMPARE(rows.size(), 7);
        window.click(QStringLiteral("bbStop"));
        QCOMPARE(heardRows(table), rows);
        QCOMPARE(yellowRows(table), QList<int>());
        window.click(QStringLiteral("bbStart"));
        QCOMPARE(heardRows(table).size(), 1);
        QCOMPARE(heardRows(table)[0].mid(0, 3), (QStringList{"1", "6", "randomize"}));
        QCOMPARE(yellowRows(table), QList<int>{0});
    }

    // A screen reader reads the table by rows and cells: each cell under its column's
    // Russian header and in its step's row, the current step's cells said to be the
    // current step.
    void screenReaderReadsRowsAndCells()
    {
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        openTrace(window);
        window.click(QStringLiteral("bbStart"));
        window.click(QStringLiteral("bbNext"));
        window.click(QStringLiteral("bbNext"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(traceTable());
        QCOMPARE(accessible->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = accessible->tableInterface();
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), header.size());
        // Each call gives header cells of its own; the cache takes them, as a screen
        // reader's bridge has it do, and frees them at the end.
        const auto named = [](const QList<QAccessibleInterface*>& headerCells) {
            QStringList names;
            for (QAccessibleInterface* cell : headerCells) {
                QAccessible::uniqueId(cell);
                names << cell->text(QAccessible::Name);
            }
            return names.join(QLatin1Char('|'));
        };
        QStringList headers;
        for (int column = 0; column < cells->columnCount(); ++column)
            headers << named(cells->cellAt(2, column)->tableCellInterface()->columnHeaderCells());
        QCOMPARE(headers, header);
        QCOMPARE(named(cells->cellAt(2, 4)->tableCellInterface()->rowHeaderCells()), QStringLiteral("3"));
        QCOMPARE(cells->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("m[x] := random(4)+2"));
        QCOMPARE(cells->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("3"));
        QCOMPARE(cells->cellAt(2, 5)->text(QAccessible::Name), QStringLiteral("?!"));
        QCOMPARE(cells->cellAt(2, 9)->text(QAccessible::Description), QStringLiteral("текущий шаг"));
        QCOMPARE(cells->cellAt(1, 9)->text(QAccessible::Description), QString());
    }

    // Ctrl+C in the table's window copies the table, header row first, as tab-separated
    // text and as an HTML table that both read back as the rows shown; in the main
    // window it still copies the listing.
    void copyGivesTheTableBack()
    {
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        openTrace(window);
        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        const QList<QStringList> rows = heardRows(traceTable());
        QCOMPARE(rows.size(), 37);
        pressKey(traceWindow(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->hasText() && copied->hasHtml());
        QCOMPARE(parsedTabSeparated(copied->text()), QList<QStringList>{header} + rows);
        QCOMPARE(parsedHtml(copied->html()), QList<QStringList>{header} + rows);
        QCOMPARE(rows.last().last(), QStringLiteral("Программа закончена..."));
        const auto firstWrite = std::find_if(
            rows.begin(), rows.end(), [](const QStringList& row) { return row[1] == QLatin1String("10"); });
        QCOMPARE(firstWrite->last(), QStringLiteral("    3")); // the screen's width kept

        pressKey(&window.mainWindow, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("program lab1;\r\n")));
    }

    // The run's keys work from the table's window; F3 there goes back to the main window.
    void keysWorkFromTheTable()
    {
        WindowDriver window;
        openTrace(window);
        QVERIFY(QTest::qWaitForWindowActive(traceWindow()));
        pressKey(traceWindow(), Qt::Key_F5);
        pressKey(traceWindow(), Qt::Key_F8);
        QCOMPARE(window.highlightedLine(), 7);
        QCOMPARE(heardRows(traceTable()).size(), 2);
        pressKey(traceWindow(), Qt::Key_F3);
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
    }

    // F2 and the values the new runs draw, after a run of random values: set by keys or
    // by the mouse, back to random, or left as they were; the boxes offering the choice,
    // or else the array's values; the screen reader told of each change, the table's
    // window and Start's tooltip showing the choice, and the next run drawing it.
    void valuesDialog_data()
    {
        QTest::addColumn<QList<int>>("chosenBefore"); // empty for random ones
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("drawn");     // the cells after the next run's filling
        QTest::addColumn<QString>("startSays"); // Start's tooltip
        const QList<int> fives{5, 5, 5, 5, 5};
        QTest::newRow("typed and Enter") << QList<int>() << "3 5 2 4 2"
                                         << "type 4 2 5 2 4"
                                         << "Новые запуски берут значения 4, 2, 5, 2, 4."
                                         << "4 2 5 2 4"
                                         << "Начать пошаговое выполнение, значения 4, 2, 5, 2, 4 (F5)";
        QTest::newRow("the array's values, by a click")
            << QList<int>() << "3 5 2 4 2"
            << "click Задать"
            << "Новые запуски берут значения 3, 5, 2, 4, 2."
            << "3 5 2 4 2"
            << "Начать пошаговое выполнение, значения 3, 5, 2, 4, 2 (F5)";
        QTest::newRow("random again, by a click") << fives << "5 5 5 5 5"
                                                  << "click Случайные"
                                                  << "Новые запуски берут случайные значения."
                                                  << "2 2 2 2 2"
                                                  << "Начать пошаговое выполнение (F5)";
        QTest::newRow("Escape leaves the choice")
            << fives << "5 5 5 5 5"
            << "Escape"
            << ""
            << "5 5 5 5 5"
            << "Начать пошаговое выполнение, значения 5, 5, 5, 5, 5 (F5)";
    }
    void valuesDialog()
    {
        QFETCH(QList<int>, chosenBefore);
        QFETCH(QString, offered);
        QFETCH(QString, action);
        QFETCH(QString, told);
        QFETCH(QString, drawn);
        QFETCH(QString, startSays);
        WindowDriver window;
        openTrace(window);
        window.supplyCells({3, 5, 2, 4, 2});
        window.click(QStringLiteral("bbStart"));
        window.nextUntilIdle();
        if (!chosenBefore.isEmpty())
            typeValues(openValues(window), chosenBefore);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4's sentences are heard here
        Heard heard;
#endif
        QDialog* dialog = openValues(window);
        QVERIFY(dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
                 QStringLiteral("M1"));
        QStringList boxes;
        for (int cell = 1; cell <= 5; ++cell)
            boxes << dialog->findChild<QSpinBox*>(QStringLiteral("value%1").arg(cell))->text();
        QCOMPARE(boxes.join(QLatin1Char(' ')), offered);
        if (action.startsWith(QLatin1String("type "))) {
            QList<int> typed;
            for (const QString& value : action.mid(5).split(QLatin1Char(' ')))
                typed << value.toInt();
            typeValues(dialog, typed);
        } else if (action.startsWith(QLatin1String("click "))) {
            QTest::mouseClick(button(dialog, action.mid(6)), Qt::LeftButton);
        } else {
            pressKey(dialog, Qt::Key_Escape);
        }
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4's sentences are heard here
        QCOMPARE(heard.takeSentences(), told);
#endif
        if (!told.isEmpty())
            QCOMPARE(drawnShown(), told);
        QCOMPARE(window.button(QStringLiteral("bbStart"))->toolTip(), startSays);

        window.supplyCells({2, 2, 2, 2, 2});
        window.click(QStringLiteral("bbStart"));
        for (int i = 0; i < 10; ++i)
            window.click(QStringLiteral("bbNext"));
        QStringList cells;
        for (int cell = 1; cell <= 5; ++cell)
            cells << window.label(QStringLiteral("m%1").arg(cell))->text();
        QCOMPARE(cells.join(QLatin1Char(' ')), drawn);
    }

    // Values from the command line show as those the dialog sets.
    void valuesFromTheCommandLineShow()
    {
        FedRandom random;
        MainWindow main(random.draw(), Pace::normal, ChosenValues::read(QStringLiteral("4,4,4,4,4")));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        pressKey(&main, Qt::Key_F3);
        QCOMPARE(drawnShown(), QStringLiteral("Новые запуски берут значения 4, 4, 4, 4, 4."));
        QCOMPARE(main.findChild<QPushButton*>(QStringLiteral("bbStart"))->toolTip(),
                 QStringLiteral("Начать пошаговое выполнение, значения 4, 4, 4, 4, 4 (F5)"));
    }

    // Beside the main window on a projector: both wholly on the screen and apart, the
    // table's text at the design's default 11 px times the zoom, the table the main
    // window's height, as many of its columns in view as the room beside allows;
    // Ctrl+plus in the table's window zooms both, and the values' dialog with them.
    void besideOnAProjector_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("zoomIns");
        QTest::addColumn<int>("percent");
        // The columns from the first wholly in view, unscrolled: all of them, or at least
        // every variable's up to MAX.
        QTest::addColumn<int>("wholeColumns");
        QTest::newRow("1920 x 1080 at 150%") << "1920x1080" << 150 << 0 << 150 << 10;
        QTest::newRow("1920 x 1080, zoomed to 150% from the table") << "1920x1080" << 100 << 2 << 150 << 10;
        QTest::newRow("1920 x 1200 at 100%") << "1920x1200" << 100 << 0 << 100 << 12;
        QTest::newRow("1280 x 800 at 100%") << "1280x800" << 100 << 0 << 100 << 10;
    }
    void besideOnAProjector()
    {
        QFETCH(QString, screen);
        QFETCH(int, start);
        QFETCH(int, zoomIns);
        QFETCH(int, percent);
        QFETCH(int, wholeColumns);
        QScreen* shownOn = nullptr;
        for (QScreen* each : QGuiApplication::screens()) {
            if (each->name() == screen)
                shownOn = each;
        }
        QVERIFY(shownOn);
        FedRandom random;
        MainWindow main(random.draw());
        main.setScreen(shownOn);
        main.move(shownOn->geometry().center() - QPoint(424, 281));
        main.startZoomed(start);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        pressKey(&main, Qt::Key_F3);
        QWidget* trace = traceWindow();
        QVERIFY(QTest::qWaitForWindowExposed(trace));
        for (int i = 0; i < zoomIns; ++i)
            pressKey(trace, Qt::Key_Plus, Qt::ControlModifier);
        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("bbStart")), Qt::LeftButton);

        const QSize mainSize(int(std::lround(849 * percent / 100.0)),
                             int(std::lround(562 * percent / 100.0)));
        QCOMPARE(main.size(), mainSize);
        // The frames counted as the largest window manager's, xfwm4's: 5, 29, 5, 5.
        const QMargins frame(5, 29, 5, 5);
        const QRect mainOuter = main.geometry().marginsAdded(frame);
        const QRect traceOuter = trace->geometry().marginsAdded(frame);
        const QRect area = shownOn->availableGeometry();
        qInfo("%s: main %dx%d at %d,%d; table %dx%d at %d,%d", qPrintable(screen), main.width(),
              main.height(), main.x(), main.y(), trace->width(), trace->height(), trace->x(), trace->y());
        QVERIFY(area.contains(mainOuter));
        QVERIFY(area.contains(traceOuter));
        QVERIFY(!mainOuter.intersects(traceOuter));
        QCOMPARE(trace->height(), main.height());
        QTableView* table = traceTable();
        QCOMPARE(QFontInfo(table->font()).pixelSize(), int(std::lround(11 * percent / 100.0)));
        QApplication::processEvents();
        int whole = 0;
        while (whole < header.size() &&
               table->columnViewportPosition(whole) + table->columnWidth(whole) <= table->viewport()->width())
            ++whole;
        qInfo("columns wholly in view: %d, table %d px wide", whole, table->horizontalHeader()->length());
        QVERIFY2(whole >= wholeColumns, qPrintable(QString::number(whole)));

        pressKey(&main, Qt::Key_F2);
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(QFontInfo(dialog->findChild<QSpinBox*>()->font()).pixelSize(),
                 int(std::lround(11 * percent / 100.0)));
        pressKey(dialog, Qt::Key_Escape);
    }
};

QTEST_MAIN(TraceWindowTest)
#include "tst_trace_window.moc"
