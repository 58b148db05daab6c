// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expected.h"
#include "WindowBesideRun.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QClipboard>

// Keys F5 to F8, Ctrl+C and the keys that take a step back or change the pace:
// window-wide, before the focused control, with exact modifiers.
class ShortcutsTest : public QObject
{
    Q_OBJECT

private:
    // Counts the presses of one key that reach a control.
    class KeyPressCounter : public QObject
    {
    public:
        explicit KeyPressCounter(int counted) : key(counted) {}
        int count = 0;

    protected:
        // Installed on one control, so it sees what is delivered to that control. A press stopped
        // earlier, by a filter on the application or on the window, leaves the count unchanged.
        // Returning false lets the control handle the key as usual.
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The type is tested before the cast because other events are not QKeyEvent objects.
            // The comparison adds 1 or 0. Releases and the ShortcutOverride that Qt may send ahead
            // of a press have other types and add nothing.
            count += event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key;
            return false;
        }

    private:
        int key;
    };

    // Clicks the named buttons in order, so {"Auto", "Pause"} ends in a paused automatic run. An
    // empty list leaves the window as it was built.
    static void reach(WindowDriver& window, const QStringList& clicks)
    {
        // A name missing from this table would give an empty control name, so a new state in the
        // data needs its button added here.
        const QHash<QString, QString> buttons{
            {"Auto", "bbAuto"}, {"Pause", "bbPauseAuto"}, {"Start", "bbStart"}};
        for (const QString& name : clicks)
            window.click(buttons.value(name));
    }

private slots:
    // Runs once before the first test, so each window is built with the look already set.
    void initTestCase() { setUpLook(); }

    // Each key in each state, pressed with the screen area focused: the window shows
    // what the run shows after the command of the key's button, and the screen area
    // never sees the key.
    void keys_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("command");
        // Each state is the list of commands that leads to it. Four states by five keys make 20
        // rows, named like "paused F8".
        const std::pair<const char*, QStringList> states[] = {
            {"idle", {}}, {"manual", {"Start"}}, {"automatic", {"Auto"}}, {"paused", {"Auto", "Pause"}}};
        const std::tuple<const char*, Qt::Key, const char*> keys[] = {{"F5", Qt::Key_F5, "Start"},
                                                                      {"F6", Qt::Key_F6, "Stop"},
                                                                      {"F7", Qt::Key_F7, "Auto"},
                                                                      {"F8", Qt::Key_F8, "Next"},
                                                                      {"Pause key", Qt::Key_Pause, "Pause"}};
        for (const auto& [state, before] : states) {
            // The key is stored as int because QFETCH must name exactly the type of the column;
            // the test casts it back.
            for (const auto& [keyName, key, command] : keys)
                QTest::addRow("%s %s", state, keyName) << before << int(key) << QString::fromLatin1(command);
        }
    }
    void keys()
    {
        QFETCH(QStringList, before);
        QFETCH(int, key);
        QFETCH(QString, command);
        WindowBesideRun both;
        // The window and the run are brought to the same state first, so a difference found later
        // can come only from the key or the command that follows.
        for (const QString& each : before)
            both.command(each);
        QWidget* memo = both.window.control(QStringLiteral("Memo1"));
        memo->setFocus();
        // Declared after the window, so it is destroyed first, and Qt drops a destroyed filter by
        // itself.
        KeyPressCounter presses(key);
        memo->installEventFilter(&presses);
        // The key goes to the window and the matching command to the run beside it. No expected
        // state is written out, so the rows where the command has nothing to do in that state,
        // such as F6 when idle, need no special case.
        pressKey(memo, Qt::Key(key));
        both.run.command(command);
        QCOMPARE(both.windowShows(), both.runShows());
        QCOMPARE(presses.count, 0);
    }

    // Taking a step back and changing the pace, with the screen area or a button
    // focused: the focused control never sees the key.
    void backAndPaceKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("controlSeesIt");
        const QString back = QStringLiteral("timer off, line 6, Next Stop Pause, 1000 ms");
        QTest::newRow("Ctrl+Z on the screen")
            << "Memo1" << int(Qt::Key_Z) << int(Qt::ControlModifier) << back << false;
        QTest::newRow("Backspace on the screen")
            << "Memo1" << int(Qt::Key_Backspace) << int(Qt::NoModifier) << back << false;
        QTest::newRow("Ctrl+Z on Next")
            << "bbNext" << int(Qt::Key_Z) << int(Qt::ControlModifier) << back << false;
        // One press of minus doubles the interval, 1000 to 2000 ms, and plus halves it to 500. The
        // line stays at 7, which shows that a pace key plays no step.
        QTest::newRow("minus on Next") << "bbNext" << int(Qt::Key_Minus) << int(Qt::NoModifier)
                                       << "timer off, line 7, Next Stop Pause, 2000 ms" << false;
        QTest::newRow("plus on the screen") << "Memo1" << int(Qt::Key_Plus) << int(Qt::NoModifier)
                                            << "timer off, line 7, Next Stop Pause, 500 ms" << false;
        // The row that must fail to match: with Shift added the modifiers are no longer exactly
        // Ctrl, so line and pace stay and the control receives the press.
        QTest::newRow("Ctrl+Shift+Z on the screen")
            << "Memo1" << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier)
            << "timer off, line 7, Next Stop Pause, 1000 ms" << true;
    }
    void backAndPaceKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(bool, controlSeesIt);
        WindowDriver window;
        window.click(QStringLiteral("bbStart"));
        // Without this step the run would stand on its first highlighted line, 6, and a step taken
        // back could not be told from a key that did nothing.
        window.click(QStringLiteral("bbNext"));
        QWidget* control = window.control(focus);
        control->setFocus();
        KeyPressCounter presses(key);
        control->installEventFilter(&presses);
        pressKey(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The interval is read from the timer although the timer is off, since a manual run has a
        // pace too.
        QCOMPARE(window.runState() + QStringLiteral(", %1 ms").arg(window.timer()->interval()), after);
        QCOMPARE(presses.count, controlSeesIt ? 1 : 0);
    }

    // Qt's accessibility bridge listens among the application's event filters and hands
    // each key press to a screen reader, which keeps its own keys and stops its speech:
    // the press reaches it before the run moves, and a key it keeps does nothing here.
    // The bridge listens from before the window exists, as it does when the screen reader
    // runs before the program starts: a filter the window installs later would come first.
    void screenReaderHearsEachKeyFirst()
    {
        class Bridge : public QObject
        {
        public:
            // Null until the window is built, because the bridge has to be installed before it;
            // until then every event passes.
            const WindowDriver* window = nullptr;
            bool keeps = false;
            QList<int> linesAtPresses;

        protected:
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Spontaneous events are those that came from the window system, as a real key
                // press does; events the program sends itself are left out.
                if (!window || event->type() != QEvent::KeyPress || !event->spontaneous())
                    return false;
                // Records the line as it stands when the press arrives, which dates the press
                // against the step it causes.
                linesAtPresses << window->highlightedLine();
                return keeps;
            }
        };
        Bridge bridge;
        qApp->installEventFilter(&bridge);
        WindowDriver window;
        bridge.window = &window;
        window.click(QStringLiteral("bbStart"));
        pressKey(&window.mainWindow, Qt::Key_F8);
        QCOMPARE(bridge.linesAtPresses, QList<int>{6});
        QCOMPARE(window.highlightedLine(), 7);
        bridge.keeps = true;
        pressKey(&window.mainWindow, Qt::Key_F8);
        pressKey(&window.mainWindow, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(window.highlightedLine(), 7);
        QCOMPARE(window.timer()->interval(), 1000);
    }

    void keysWorkWithNoControlFocused()
    {
        WindowDriver window;
        // With no active window focusWidget() is null anyway, and the check below would prove
        // nothing about Start dropping the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        window.click(QStringLiteral("bbStart")); // Start disables itself and drops the focus
        QCOMPARE(QApplication::focusWidget(), nullptr);
        pressKey(&window.mainWindow, Qt::Key_F8);
        pressKey(&window.mainWindow, Qt::Key_F8);
        QCOMPARE(window.highlightedLine(), 8);
        pressKey(&window.mainWindow, Qt::Key_F6);
        QCOMPARE(window.runState(), QStringLiteral("timer off, line 0, Start Auto"));
    }

    void modifiedKeyGoesToTheControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F8 on the screen") << "Memo1" << int(Qt::Key_F8) << int(Qt::ShiftModifier);
        QTest::newRow("Shift+F8 on Next") << "bbNext" << int(Qt::Key_F8) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+F8 on the screen") << "Memo1" << int(Qt::Key_F8) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+F6 on Stop") << "bbStop" << int(Qt::Key_F6) << int(Qt::ControlModifier);
    }
    void modifiedKeyGoesToTheControl()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowDriver window;
        window.click(QStringLiteral("bbStart"));
        QWidget* control = window.control(focus);
        control->setFocus();
        KeyPressCounter presses(key);
        control->installEventFilter(&presses);
        pressKey(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.runState(), QStringLiteral("timer off, line 6, Next Stop Pause"));
        // The other half of the rule: a key the window does not take must still arrive, once, at
        // the focused control.
        QCOMPARE(presses.count, 1);
    }

    void heldKeyRepeats()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbStart"));
        QWidget* memo = window.control(QStringLiteral("Memo1"));
        memo->setFocus();
        holdKey(memo, Qt::Key_F8, 2);
        QCOMPARE(window.highlightedLine(), 7); // three steps: 7, 8, 7
        QCOMPARE(window.label(QStringLiteral("xx"))->text(), QStringLiteral("2"));
    }

    void copyPutsTheListingOnTheClipboard_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("idle") << QStringList{};
        QTest::newRow("manual run") << QStringList{"Start"};
        QTest::newRow("automatic run") << QStringList{"Auto"};
        QTest::newRow("paused") << QStringList{"Auto", "Pause"};
    }
    void copyPutsTheListingOnTheClipboard()
    {
        QFETCH(QStringList, clicks);
        WindowDriver window;
        reach(window, clicks);
        // A known text replaces whatever an earlier row left, so a listing copied before cannot
        // pass for one copied now.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // State and screen are taken just before the key and compared after it: copying must not
        // disturb the run, even an automatic one.
        const QString before = window.runState();
        const QString screen = window.screen();
        pressKey(&window.mainWindow, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expectedListing);
        QCOMPARE(window.runState(), before);
        QCOMPARE(window.screen(), screen);
    }

    void copyOverSelectedScreenTextTakesTheListing()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbStart"));
        window.click(QStringLiteral("bbStop"));
        auto* memo = window.control<OutputScreen>(QStringLiteral("Memo1"));
        memo->setFocus();
        // Sent to the screen area itself, whose own select-all makes the selection. The check
        // below fails if there was no text to select, which would leave the test without its
        // point.
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(memo->textCursor().hasSelection());
        // A text control would answer this key by copying its selection. Finding the listing on
        // the clipboard shows that the window took the key first.
        pressKey(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expectedListing);
    }

    // Only Ctrl+C copies the listing: not with another modifier, nor the desktop's other
    // copy keys.
    void otherCopyKeysCopyNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
        QTest::newRow("Copy key") << int(Qt::Key_Copy) << int(Qt::NoModifier);
        QTest::newRow("F16") << int(Qt::Key_F16) << int(Qt::NoModifier);
    }
    void otherCopyKeysCopyNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowDriver window;
        // This text must survive the key. The test selects nothing in the screen area, so the
        // control has no selection of its own to copy over it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QWidget* memo = window.control(QStringLiteral("Memo1"));
        memo->setFocus();
        // With no text: QTest has no character for the Copy key.
        QTest::sendKeyEvent(QTest::Click, memo->window()->windowHandle(), Qt::Key(key), QString(),
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

// The tests need widgets, focus and the clipboard, so this program runs with a full QApplication
// and not the guiless main.
QTEST_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
