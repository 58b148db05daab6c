// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"
#include "widgets/Look.h"

#include <QAccessible>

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

    void everyControlHasAName()
    {
        WindowDriver window;
        const QList<QWidget*> controls = window.mainWindow.findChildren<QWidget*>();
        QVERIFY(controls.size() > 50);
        for (QWidget* control : controls) {
            if (control->objectName().startsWith(QLatin1String("qt_")) || control->objectName().isEmpty())
                continue; // the parts Qt builds inside the screen area's scroll bars and viewport
            QVERIFY2(!spoken(control, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    void colorsInWords_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Values 3, 5, 2, 4, 2; presses of Next after Start, -1 for before any run.
        QTest::newRow("idle line") << -1 << "code6"
                                   << "Строка 6: randomize;"
                                   << "";
        QTest::newRow("idle cell") << -1 << "m1"
                                   << "M[1] не задано"
                                   << "";
        QTest::newRow("statement in its loop") << 2 << "code8"
                                               << "Строка 8: m[x] := random(4)+2;"
                                               << "текущий оператор; выполняемый цикл";
        QTest::newRow("cell being written") << 2 << "m1"
                                            << "M[1] = 3"
                                            << "записывается значение";
        QTest::newRow("loop variable set") << 3 << "xx"
                                           << "X = 2"
                                           << "записывается значение";
        QTest::newRow("cell being read") << 13 << "m1"
                                         << "M[1] = 3"
                                         << "читается значение";
        QTest::newRow("loop line") << 13 << "code9"
                                   << "Строка 9: for x := 1 to 5 do"
                                   << "выполняемый цикл";
        QTest::newRow("branch taken") << 26 << "code14"
                                      << "Строка 14: if m[x] > max then"
                                      << "текущий оператор; условие истинно, ветвь выполняется";
        QTest::newRow("branch statement") << 26 << "code15"
                                          << "Строка 15: max  :=  m[x];"
                                          << "оператор ветви условия";
        QTest::newRow("maximum being read") << 26 << "lMax"
                                            << "MAX = 3"
                                            << "читается значение";
        QTest::newRow("new maximum") << 27 << "lMax"
                                     << "MAX = 5"
                                     << "записывается значение";
        QTest::newRow("branch not taken") << 29 << "code14"
                                          << "Строка 14: if m[x] > max then"
                                          << "текущий оператор; условие ложно, ветвь пропускается";
        QTest::newRow("after the run") << 36 << "m1"
                                       << "M[1] не задано"
                                       << "";
    }
    void colorsInWords()
    {
        QFETCH(int, presses);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        WindowDriver window;
        window.supplyCells({3, 5, 2, 4, 2});
        if (presses >= 0)
            window.click(QStringLiteral("bbStart"));
        for (int press = 0; press < presses; ++press)
            window.click(QStringLiteral("bbNext"));
        QWidget* widget = window.control(control);
        QCOMPARE(spoken(widget, QAccessible::Name), name);
        QCOMPARE(spoken(widget, QAccessible::Description), description);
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

    void buttonsNameTheirKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::newRow("Start") << "bbStart"
                               << "(F5)";
        QTest::newRow("Stop") << "bbStop"
                              << "(F6)";
        QTest::newRow("Auto") << "bbAuto"
                              << "(F7)";
        QTest::newRow("Next") << "bbNext"
                              << "(F8)";
    }
    void buttonsNameTheirKeys()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        WindowDriver window;
        QVERIFY(window.button(button)->toolTip().endsWith(key));
    }

    // The keys with no button of their own, told by the buttons whose work they do; the
    // tooltips stay as they were.
    void buttonsTellTheOtherKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::newRow("Next") << "bbNext"
                              << "Выполнить следующий оператор (F8). Шаг назад: Ctrl+Z или Backspace. "
                                 "Шаг полностью: F9.";
        QTest::newRow("Auto") << "bbAuto"
                              << "Выполнять автоматически, по оператору в секунду (F7). "
                                 "Медленнее: минус, быстрее: плюс.";
        QTest::newRow("Pause") << "bbPauseAuto"
                               << "Переключить автоматическое и пошаговое выполнение. "
                                  "Медленнее: минус, быстрее: плюс. Шаг назад: Ctrl+Z или Backspace. "
                                  "Шаг полностью: F9.";
        QTest::newRow("Start") << "bbStart"
                               << "Начать пошаговое выполнение (F5)";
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
