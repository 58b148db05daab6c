// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expected.h"
#include "Heard.h"
#include "WindowBesideRun.h"
#include "widgets/Look.h"
#include "widgets/QtInRussian.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

// What a screen reader is told: names for every control, and for the listing, the
// cells and the boxes, what their colours show.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    static QString spoken(QWidget* widget, QAccessible::Text text)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(text) : QStringLiteral("(no interface)");
    }

private slots:
    void initTestCase() { setUpLook(); }

    // A run by hand and an automatic one at a step a second tell a screen reader, step by
    // step, what the run says: Qt 6.4 shows each sentence as a notification, which Orca 43
    // speaks, and on Windows raises it as a UI Automation notification (which the Wine 10
    // check sees raised). (Qt 6.8's announcements reach only a screen reader's bus:
    // tst_announcements hears them.)
    void runNotifiesEachSentence_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("heardOnTheWay");
        QTest::newRow("by hand") << "bbNext"
                                 << "Next"
                                 << "Выведено M2 = 3.";
        QTest::newRow("automatic") << QString() << "tick"
                                   << "3 больше 2.";
    }
    void runNotifiesEachSentence()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4's sentences alone are seen here
        QSKIP("Qt 6.8 announces without a notification to see here");
#else
        QFETCH(QString, button);
        QFETCH(QString, command);
        QFETCH(QString, heardOnTheWay);
        WindowDriver window;
        RunDriver run;
        const QList<int> values{2, 3, 4, 5, 5};
        window.supplyCells(values);
        run.supplyCells(values);
        Heard shown;
        QStringList windowSaid, runSaid;
        const bool byHand = !button.isEmpty();
        window.click(byHand ? QStringLiteral("bbStart") : QStringLiteral("bbAuto"));
        run.command(byHand ? QStringLiteral("Start") : QStringLiteral("Auto"));
        for (int guard = 0; guard < 100 && (byHand ? run.run.buttons().next : run.run.isAutomatic());
             ++guard) {
            windowSaid << shown.takeSentences();
            runSaid << run.shown.announcement;
            byHand ? window.click(button) : window.tick();
            run.command(command);
        }
        windowSaid << shown.takeSentences();
        runSaid << run.shown.announcement;
        QCOMPARE(windowSaid, runSaid);
        QVERIFY(runSaid.contains(heardOnTheWay));
#ifndef Q_OS_WIN
        // Inside a status bar, where Orca 43 says no role word before each.
        QCOMPARE(shown.barRoles, QSet<QAccessible::Role>{QAccessible::StatusBar});
#endif
#endif
    }

    // A panel that holds what a screen reader reads is a grouping, said with its name; a
    // panel that only lays out others, or has no name, is passed over. Qt 6.4 would show
    // each as a frame, which Orca 43 takes for an inactive window.
    void panelsAreGroupings_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("role");
        const int grouping = QAccessible::Grouping, passedOver = QAccessible::Client;
        QTest::newRow("the listing") << "Panel1" << grouping;
        QTest::newRow("the array") << "Panel3" << grouping;
        QTest::newRow("X") << "Panel4" << grouping;
        QTest::newRow("MAX") << "Panel7" << grouping;
        QTest::newRow("the variables, panels only") << "Panel2" << passedOver;
        QTest::newRow("the screen's, unnamed") << "Panel5" << passedOver;
        QTest::newRow("the command bar, unnamed") << "Panel6" << passedOver;
    }
    void panelsAreGroupings()
    {
        QFETCH(QString, panel);
        QFETCH(int, role);
        WindowDriver window;
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window.control(panel));
        QVERIFY(shown);
        QCOMPARE(int(shown->role()), role);
    }

    // Each key is answered as Orca 43 hears it, whatever has the focus: F11 the form the
    // steps are told in, then the steps in that form; Pause and a step back where the run
    // now is; F9 the step in full; a pace key the new pace; Ctrl+C that the listing was
    // copied. Values 3, 5, 2, 4, 2.
    void keysAreAnswered_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("F11, then steps told briefly")
            << QStringList{"F11", "F5", "F8", "F8"}
            << QStringList{"Кратко, только изменения.", "Начало программы.", "X = 1.", "M1 = 3."};
        QTest::newRow("F11 twice, then steps told in full")
            << QStringList{"F11", "F11", "F5", "F8"}
            << QStringList{"Кратко, только изменения.", "Подробно, оператор и изменения.",
                           "Начало программы.", "Заполнение, X = 1."};
        QTest::newRow("Pause in an automatic run")
            << QStringList{"F7", "Pause"}
            << QStringList{"Автоматически, 1 секунда на шаг.", "Пауза, шаги вручную."};
        QTest::newRow("Pause in a run stepped by hand")
            << QStringList{"F5", "Pause"}
            << QStringList{"Начало программы.", "Продолжение, 1 секунда на шаг."};
        QTest::newRow("a step taken back")
            << QStringList{"F5", "F8", "F8", "Backspace"}
            << QStringList{"Начало программы.", "Заполнение, X = 1.", "Случайно M1 = 3.",
                           "Шаг назад. Заполнение, X = 1."};
        QTest::newRow("the step in full, as often as asked")
            << QStringList{"F5", "F8", "F9", "F9"}
            << QStringList{"Начало программы.", "Заполнение, X = 1.",
                           "Строка 7, цикл for, x от 1 до 5. Заполнение, X = 1.",
                           "Строка 7, цикл for, x от 1 до 5. Заполнение, X = 1."};
        QTest::newRow("a slower pace") << QStringList{"-"} << QStringList{"2 секунды на шаг."};
        QTest::newRow("the listing copied")
            << QStringList{"Ctrl+C"} << QStringList{"Текст программы скопирован."};
    }
    void keysAreAnswered()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) // Debian12: Qt 6.4's sentences alone are seen here
        QSKIP("Qt 6.8 announces without a notification to see here");
#else
        QFETCH(QStringList, keys);
        QFETCH(QStringList, heard);
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        Heard shown;
        QStringList said;
        for (const QString& key : keys) {
            const QKeyCombination pressed = QKeySequence::fromString(key)[0];
            pressKey(&window.mainWindow, pressed.key(), pressed.keyboardModifiers());
            said << shown.takeSentences();
        }
        QCOMPARE(said, heard);
#endif
    }

    // A copy is told only once the clipboard holds the listing: after a second claim when
    // another program's claim beat the first (X11 dates a claim by the key that asked for
    // it), and never when the clipboard takes neither, which an error box tells instead,
    // in the words of the design, full stop and all. (Debian12: what is told is heard here
    // with Qt 6.4 only; the box and the clipboard are checked with every Qt.)
    void copyToldOnlyWhenCopied_data()
    {
        QTest::addColumn<int>("claimsBeaten");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("errorBox");
        QTest::newRow("first claim kept") << 0 << "Текст программы скопирован."
                                          << "";
        QTest::newRow("first claim beaten") << 1 << "Текст программы скопирован."
                                            << "";
        QTest::newRow("every claim beaten") << 2 << ""
                                            << "Out of system resources.";
    }
    void copyToldOnlyWhenCopied()
    {
        QFETCH(int, claimsBeaten);
        QFETCH(QString, heard);
        QFETCH(QString, errorBox);
        WindowDriver window;
        Heard shown;
        // Another program that takes the clipboard back as soon as this one claims it.
        QClipboard* clipboard = QApplication::clipboard();
        int beaten = 0;
        bool rivalClaiming = false;
        QObject rival;
        connect(clipboard, &QClipboard::changed, &rival, [&](QClipboard::Mode mode) {
            if (mode != QClipboard::Clipboard || rivalClaiming || beaten == claimsBeaten)
                return;
            ++beaten;
            rivalClaiming = true;
            clipboard->setText(QStringLiteral("the other program's"));
            rivalClaiming = false;
        });
        // The error box waits in an event loop of its own.
        QString boxSaid;
        QTimer boxCloser;
        connect(&boxCloser, &QTimer::timeout, &rival, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxSaid = box->text();
                box->close();
            }
        });
        boxCloser.start(50);
        pressKey(&window.mainWindow, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !boxSaid.isEmpty(); }, 1000) == !errorBox.isEmpty());
        if (Heard::hears)
            QCOMPARE(shown.takeSentences(), heard);
        QCOMPARE(boxSaid, errorBox);
        QCOMPARE(clipboard->text() == expectedListing, errorBox.isEmpty());
    }

    // What Qt tells a screen reader that asks the program for a control's role, in Russian
    // as the window is: "кнопка", not "push button".
    void rolesSaidInRussian()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the screen reader says its own words for UI Automation's control types");
#endif
        sayQtsWordsInRussian();
        QCOMPARE(QCoreApplication::translate("QSpiAccessibleBridge", "push button"),
                 QStringLiteral("кнопка"));
        QCOMPARE(QCoreApplication::translate("QSpiAccessibleBridge", "text"), QStringLiteral("текст"));
    }

    void everyControlHasAName()
    {
        WindowDriver window;
        const QList<QWidget*> controls = window.mainWindow.findChildren<QWidget*>();
        QVERIFY(controls.size() > 50);
        for (QWidget* control : controls) {
            if (control->objectName().startsWith(QLatin1String("qt_")) || control->objectName().isEmpty())
                continue; // the parts Qt builds inside the screen area's scroll bars and viewport
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(control);
            if (shown && shown->role() == QAccessible::Client)
                continue; // layout, which a screen reader passes over
            QVERIFY2(!spoken(control, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    // A listing line is named by its number and its text, without the indent or a
    // trailing space.
    void linesNamedFromTheListing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("statement") << "code6"
                                   << "Строка 6, randomize;";
        QTest::newRow("statement in a loop") << "code8"
                                             << "Строка 8, m[x] := random(4)+2;";
        QTest::newRow("loop line") << "code9"
                                   << "Строка 9, for x := 1 to 5 do";
        QTest::newRow("condition") << "code14"
                                   << "Строка 14, if m[x] > max then";
        QTest::newRow("branch statement") << "code15"
                                          << "Строка 15, max  :=  m[x];";
    }
    void linesNamedFromTheListing()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowDriver window;
        QCOMPARE(spoken(window.control(control), QAccessible::Name), name);
    }

    // Before a run, after each of its steps and after its end, a screen reader is told
    // of each line's and box's colours, and of each box's value, what the run says of
    // its picture; the screen area, which has not the focus once a button is clicked, of
    // the values the boxes hold.
    void colorsInWordsMirrorTheRun()
    {
        WindowBesideRun both;
        both.supplyCells({3, 5, 2, 4, 2});
        const QString boxNames[] = {"m1", "m2", "m3", "m4", "m5", "xx", "lMax"};
        const auto heard = [&] {
            QStringList words;
            for (int line = 1; line <= 17; ++line)
                words << spoken(both.window.listingLine(line), QAccessible::Description);
            for (const QString& name : boxNames) {
                QLabel* box = both.window.label(name);
                words << spoken(box, QAccessible::Name) + QLatin1Char('|') +
                             spoken(box, QAccessible::Description);
            }
            words << spoken(both.window.control(QStringLiteral("Memo1")), QAccessible::Description);
            return words;
        };
        const auto said = [&] {
            const Picture& picture = both.run.shown;
            QStringList words;
            for (int line = 1; line <= 17; ++line)
                words << lineDescription(picture, line);
            for (const Box& box : {picture.cells[1], picture.cells[2], picture.cells[3], picture.cells[4],
                                   picture.cells[5], picture.x, picture.max})
                words << spokenName(box) + QLatin1Char('|') + meaning(box.access);
            words << screenDescription(picture);
            return words;
        };
        QCOMPARE(heard(), said());
        both.command(QStringLiteral("Start"));
        QCOMPARE(heard(), said());
        for (int guard = 0; guard < 100 && both.run.run.buttons().next; ++guard) {
            both.command(QStringLiteral("Next"));
            QCOMPARE(heard(), said());
        }
    }

    // Steps taken by key while the screen area has the focus leave its description as it
    // was, as a screen reader would say each change aloud; when the focus comes back to it,
    // after a step taken back, its description tells the values the boxes hold. Qt emits
    // focusChanged after the focus-in event, before it tells screen readers of the focus.
    void screenTellsTheValuesOnFocus()
    {
        WindowBesideRun both;
        both.supplyCells({3, 5, 2, 4, 2});
        QVERIFY(QTest::qWaitForWindowActive(&both.window.mainWindow));
        QWidget* screen = both.window.control(QStringLiteral("Memo1"));
        QVERIFY(screen->hasFocus());
        const QString atStartUp = spoken(screen, QAccessible::Description);
        const auto press = [&](Qt::Key key, const QString& command) {
            pressKey(&both.window.mainWindow, key);
            both.run.command(command);
        };
        press(Qt::Key_F5, QStringLiteral("Start"));
        for (int step = 0; step < 6; ++step)
            press(Qt::Key_F8, QStringLiteral("Next"));
        press(Qt::Key_Backspace, QStringLiteral("Back"));
        QVERIFY(screen->hasFocus());
        QCOMPARE(spoken(screen, QAccessible::Description), atStartUp);

        QStringList toldOnFocus;
        // The connection ends with its context, the last local made: before the locals its
        // slot reads, and before the window, whose closing moves the focus once more.
        QObject focusWatch;
        connect(qApp, &QApplication::focusChanged, &focusWatch, [&](QWidget*, QWidget* now) {
            if (now == screen)
                toldOnFocus << spoken(screen, QAccessible::Description);
        });
        for (int control = 0; control < 4; ++control)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(screen->hasFocus());
        QCOMPARE(toldOnFocus, QStringList{screenDescription(both.run.shown)});
    }

    // A screen reader meets the command bar's buttons in their tab order, Next first,
    // which differs from their order on the bar.
    void commandBarInTabOrder()
    {
        WindowDriver window;
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(window.control(QStringLiteral("Panel6")));
        QVERIFY(bar);
        QStringList met;
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->role() == QAccessible::Button)
                met << bar->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(met, (QStringList{"Next", "Start", "Stop", "Auto", "Pause"}));
    }

    // Each tooltip's first line names the button's work and its key; the lines after it
    // the keys that belong with it.
    void buttonsNameTheirKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("Start") << "bbStart"
                               << "Начать пошаговое выполнение (F5)";
        QTest::newRow("Stop") << "bbStop"
                              << "Остановить выполнение (F6)";
        QTest::newRow("Auto") << "bbAuto"
                              << "Выполнять автоматически, 1 секунда на шаг (F7)\n"
                                 "Темп медленнее (минус)\nТемп быстрее (плюс)";
        QTest::newRow("Next") << "bbNext"
                              << "Выполнить следующий оператор (F8)\nШаг назад (Ctrl+Z или Backspace)\n"
                                 "Шаг полностью для экранного диктора (F9)";
        QTest::newRow("Pause")
            << "bbPauseAuto"
            << "Переключить автоматическое и пошаговое выполнение (Pause)\n"
               "Темп медленнее (минус)\nТемп быстрее (плюс)\nШаг назад (Ctrl+Z или Backspace)\n"
               "Шаг полностью для экранного диктора (F9)";
    }
    void buttonsNameTheirKeys()
    {
        QFETCH(QString, button);
        QFETCH(QString, toolTip);
        WindowDriver window;
        QCOMPARE(window.button(button)->toolTip(), toolTip);
    }

    // Auto names the pace it would run at, in its tooltip and to a screen reader.
    void autoNamesThePace()
    {
        WindowDriver window;
        pressKey(&window.mainWindow, Qt::Key_Minus);
        QPushButton* autoButton = window.button(QStringLiteral("bbAuto"));
        QVERIFY(autoButton->toolTip().startsWith(
            QStringLiteral("Выполнять автоматически, 2 секунды на шаг (F7)")));
        QVERIFY(spoken(autoButton, QAccessible::Description)
                    .startsWith(QStringLiteral("Выполнять автоматически, 2 секунды на шаг, клавиша F7.")));
    }

    // What a screen reader says of each button: its work and every key for it, including
    // the keys with no button of their own, in words it does not spell out as symbols
    // (brackets and colons are named aloud).
    void buttonsTellTheOtherKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::newRow("Next") << "bbNext"
                              << "Выполнить следующий оператор, клавиша F8. Шаг назад, Ctrl+Z или Backspace. "
                                 "Шаг полностью для экранного диктора, F9.";
        QTest::newRow("Start") << "bbStart"
                               << "Начать пошаговое выполнение, клавиша F5.";
        QTest::newRow("Stop") << "bbStop"
                              << "Остановить выполнение, клавиша F6.";
        QTest::newRow("Auto") << "bbAuto"
                              << "Выполнять автоматически, 1 секунда на шаг, клавиша F7. "
                                 "Темп медленнее, минус. Темп быстрее, плюс.";
        QTest::newRow("Pause")
            << "bbPauseAuto"
            << "Переключить автоматическое и пошаговое выполнение, клавиша Pause. "
               "Темп медленнее, минус. Темп быстрее, плюс. Шаг назад, Ctrl+Z или Backspace. "
               "Шаг полностью для экранного диктора, F9.";
    }
    void buttonsTellTheOtherKeys()
    {
        QFETCH(QString, button);
        QFETCH(QString, description);
        WindowDriver window;
        QCOMPARE(spoken(window.button(button), QAccessible::Description), description);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
