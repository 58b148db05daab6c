// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expected.h"
#include "Heard.h"
#include "WindowDriver.h"
#include "widgets/Look.h"
#include "window/KeyBindings.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <QXmlStreamReader>

namespace {
const QString helpTitle = QStringLiteral("Справка");
// What a screen reader would name aloud in a sentence.
const QRegularExpression namedPunctuation(QStringLiteral("[()\\[\\]:;\\x{2013}\\x{2014}]| - "));

// The help's window, if it shows: a window of its own, found as a user finds it.
QWidget* shownHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == helpTitle)
            return window;
    }
    return nullptr;
}

QTextEdit* helpText()
{
    QWidget* help = shownHelp();
    return help ? help->findChild<QTextEdit*>() : nullptr;
}

// The rows of the help's table of keys, "keys | button | what it does", as the text reads
// them: each cell a line, after the column heads, up to the line left empty after it.
QStringList keyRows()
{
    const QStringList lines = helpText()->toPlainText().split(QLatin1Char('\n'));
    QStringList rows;
    const qsizetype heads = lines.indexOf(QStringLiteral("Клавиши"));
    if (heads < 0 || lines.value(heads + 1) != QStringLiteral("Кнопка") ||
        lines.value(heads + 2) != QStringLiteral("Что делает"))
        return rows;
    for (qsizetype at = heads + 3; at + 2 < lines.size() && !lines[at].isEmpty(); at += 3)
        rows << QStringList{lines[at], lines[at + 1], lines[at + 2]}.join(QStringLiteral(" | "));
    return rows;
}

// A key as the help names it, "Ctrl+плюс" or "Backspace", as a press.
std::pair<Qt::Key, Qt::KeyboardModifiers> keyNamed(QString name)
{
    Qt::KeyboardModifiers modifiers;
    if (name.startsWith(QLatin1String("Ctrl+"))) {
        modifiers = Qt::ControlModifier;
        name = name.mid(5);
    }
    if (name == QStringLiteral("минус"))
        return {Qt::Key_Minus, modifiers};
    if (name == QStringLiteral("плюс"))
        return {Qt::Key_Plus, modifiers};
    const QKeySequence key = QKeySequence::fromString(name);
    return {key.isEmpty() ? Qt::Key_unknown : key[0].key(), modifiers};
}

// The help's homepage as the desktop's metadata gives it.
QString metainfoHomepage()
{
    QFile file(QStringLiteral(ARRAYMAX_SOURCE "/resources/desktop/io.github.arraymax.ArrayMax.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("url") &&
            xml.attributes().value(QLatin1String("type")) == QLatin1String("homepage"))
            return xml.readElementText();
        if (xml.isStartElement() && xml.name() != QLatin1String("component"))
            xml.skipCurrentElement();
    }
    return {};
}

// The text of a document of the source tree, e.g. "README.md".
QString sourceText(const QString& path)
{
    QFile file(QStringLiteral(ARRAYMAX_SOURCE "/") + path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The keys a manual page's section of keys lists: the words set in bold after each .TP,
// a line such as .BR Ctrl+plus ", " Ctrl+= naming two.
QStringList manualPageKeys(const QString& page, const QString& heading)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    QStringList keys;
    const qsizetype section = lines.indexOf(QStringLiteral(".SH ") + heading);
    for (qsizetype at = section + 1; section >= 0 && at + 1 < lines.size(); ++at) {
        if (lines[at].startsWith(QLatin1String(".SH ")))
            break;
        const QString& named = lines[at + 1];
        if (lines[at] != QLatin1String(".TP") || !named.startsWith(QLatin1String(".B")))
            continue;
        QString words = named.section(QLatin1Char(' '), 1);
        words.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
        keys << words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return keys;
}

// The keys the README's table for a lesson names in its first column: "Ctrl+Z, Backspace",
// "минус · плюс (или =)".
QStringList readmeKeys(const QString& readme)
{
    const QStringList lines = readme.split(QLatin1Char('\n'));
    QStringList keys;
    const qsizetype heads =
        lines.indexOf(QStringLiteral("| Клавиша · Key | Кнопка | Что делает | What it does |"));
    const QRegularExpression word(QStringLiteral("[^\\s·,()]+"));
    for (qsizetype at = heads + 2; heads >= 0 && at < lines.size() && lines[at].startsWith(QLatin1Char('|'));
         ++at) {
        for (const auto& match : word.globalMatch(lines[at].section(QLatin1Char('|'), 1, 1))) {
            if (match.captured() != QStringLiteral("или"))
                keys << match.captured();
        }
    }
    return keys;
}
} // namespace

// F1 opens the help in a window of its own: what the window shows, every key the window
// takes and about the program; it zooms with the window, is read by a screen reader and
// leaves the window and its run as they are.
class HelpTest : public QObject
{
    Q_OBJECT

private:
    // Everything a key can change that a user sees or hears, but the help itself: the run,
    // the pace, the window's size, the clipboard and what screen readers are told.
    static QString whatShows(const WindowDriver& window, const Heard& heard)
    {
        return QStringLiteral("%1; %2 ms; %3x%4; clipboard \"%5\"; heard \"%6\"")
            .arg(window.runState())
            .arg(window.timer()->interval())
            .arg(window.mainWindow.width())
            .arg(window.mainWindow.height())
            .arg(QApplication::clipboard()->text(), heard.sentences.join(QLatin1Char('|')));
    }

    // The windows shown, by their titles: a key may open one (the values, the trace table).
    static QString windowsShown()
    {
        QStringList windows;
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible())
                windows << shown->windowTitle();
        }
        windows.sort();
        return windows.join(QLatin1Char('|'));
    }

    // The states a key can be tried in: "idle", "stepping" (Start and two steps),
    // "automatic" and "at 150%".
    static void reach(WindowDriver& window, const QString& state)
    {
        if (state == QLatin1String("stepping")) {
            window.click(QStringLiteral("bbStart"));
            window.click(QStringLiteral("bbNext"));
            window.click(QStringLiteral("bbNext"));
        } else if (state == QLatin1String("automatic")) {
            window.click(QStringLiteral("bbAuto"));
        } else if (state == QLatin1String("at 150%")) {
            window.mainWindow.startZoomed(150);
        }
    }

    static void press(QWidget* window, const QString& keyName)
    {
        const auto [key, modifiers] = keyNamed(keyName);
        pressKey(window, key, modifiers);
    }

private slots:
    void initTestCase() { setUpLook(); }

    // The window keeps its place, size and every pixel while the help opens beside it
    // and after it closes.
    void helpLeavesTheWindowAsItIs()
    {
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        pressKey(&window.mainWindow, Qt::Key_F5);
        pressKey(&window.mainWindow, Qt::Key_F8);
        const QRect place = window.mainWindow.geometry();
        // An inactive window draws no text cursor, as every window on a desktop; the screen
        // area's is left out.
        auto* screen = window.control<OutputScreen>(QStringLiteral("Memo1"));
        const QRect cursor(screen->viewport()->mapTo(&window.mainWindow, screen->cursorRect().topLeft()),
                           screen->cursorRect().size() + QSize(2, 0));
        const auto shot = [&] {
            QImage image = window.mainWindow.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QPainter(&image).fillRect(cursor, Qt::magenta);
            return image;
        };
        const QImage before = shot();
        pressKey(&window.mainWindow, Qt::Key_F1);
        QWidget* help = shownHelp();
        QVERIFY(help);
        QVERIFY(help->isWindow());
        QVERIFY(!window.mainWindow.isAncestorOf(help));
        QVERIFY(!help->geometry().intersects(window.mainWindow.frameGeometry()));
        QCOMPARE(window.mainWindow.geometry(), place);
        QCOMPARE(shot(), before);
        pressKey(help, Qt::Key_Escape);
        QVERIFY(!shownHelp());
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        QCOMPARE(shot(), before);
    }

    // The help lists every key the window takes, in the window's order, with its words and
    // the caption of the button that does the same.
    void helpListsEveryKey()
    {
        WindowDriver window;
        pressKey(&window.mainWindow, Qt::Key_F1);
        const QHash<WindowCommand, QString> buttons{{WindowCommand::Start, "Start"},
                                                    {WindowCommand::Next, "Next"},
                                                    {WindowCommand::Stop, "Stop"},
                                                    {WindowCommand::Auto, "Auto"},
                                                    {WindowCommand::Pause, "Pause"}};
        QStringList bound;
        for (const KeyBinding& binding : keyBindings())
            bound << QStringList{keyNames(binding), buttons.value(binding.command), binding.does}.join(
                QStringLiteral(" | "));
        QCOMPARE(keyRows(), bound);
    }

    // The README and both manual pages list the keys the window takes, as the help does:
    // every key named, and no key the window does not take (another layout's or keyboard's
    // key for the same command may be named too).
    void documentsListEveryKey_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("language");
        const int russian = int(KeyLanguage::Russian), english = int(KeyLanguage::English);
        QTest::newRow("README") << readmeKeys(sourceText(QStringLiteral("README.md"))) << russian;
        QTest::newRow("Russian manual page")
            << manualPageKeys(sourceText(QStringLiteral("packaging/arraymax.ru.1")),
                              QStringLiteral("КЛАВИШИ"))
            << russian;
        QTest::newRow("English manual page")
            << manualPageKeys(sourceText(QStringLiteral("packaging/arraymax.1")), QStringLiteral("KEYS"))
            << english;
    }
    void documentsListEveryKey()
    {
        QFETCH(QStringList, listed);
        QFETCH(int, language);
        const auto named = [&](KeyBinding binding, const QKeySequence& key) {
            binding.keys = {key};
            return keyNames(binding, KeyLanguage(language));
        };
        QStringList missing, taken;
        for (const KeyBinding& binding : keyBindings()) {
            for (const QKeySequence& key : binding.keys) {
                taken << named(binding, key);
                if (!listed.contains(taken.last()))
                    missing << taken.last();
            }
            for (const QKeySequence& key : binding.alsoKeys)
                taken << named(binding, key);
        }
        QStringList unknown;
        for (const QString& key : std::as_const(listed)) {
            if (!taken.contains(key))
                unknown << key;
        }
        QVERIFY(!listed.isEmpty());
        QVERIFY2(
            missing.isEmpty() && unknown.isEmpty(),
            qPrintable(QStringLiteral("not listed: %1; not the window's: %2")
                           .arg(missing.join(QStringLiteral(", ")), unknown.join(QStringLiteral(", ")))));
    }

    // Each key the help names, pressed in the window, does something a user sees or hears,
    // in one of the states a lesson meets.
    void listedKeysDoSomething_data()
    {
        QTest::addColumn<QString>("key");
        WindowDriver window;
        pressKey(&window.mainWindow, Qt::Key_F1);
        const QStringList rows = keyRows();
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) {
            for (const QString& key : row.section(QStringLiteral(" | "), 0, 0).split(QStringLiteral(" или ")))
                QTest::newRow(qPrintable(key)) << key;
        }
    }
    void listedKeysDoSomething()
    {
        QFETCH(QString, key);
        QVERIFY2(keyNamed(key).first != Qt::Key_unknown, "a key the keyboard has no name for");
        QStringList unchanged;
        for (const char* state : {"idle", "stepping", "automatic", "at 150%"}) {
            WindowDriver window;
            reach(window, QString::fromLatin1(state));
            QApplication::clipboard()->setText(QStringLiteral("before"));
            const Heard heard;
            const QString before = whatShows(window, heard) + windowsShown();
            press(&window.mainWindow, key);
            const bool helpShown = shownHelp() != nullptr;
            if (helpShown)
                shownHelp()->close();
            if (helpShown || whatShows(window, heard) + windowsShown() != before)
                return;
            unchanged << QString::fromLatin1(state);
        }
        if (!Heard::hears)
            QSKIP("nothing else changed: the key may speak, which only a screen reader's bus hears");
        QFAIL(qPrintable(QStringLiteral("nothing changed: ") + unchanged.join(QStringLiteral(", "))));
    }

    void helpClosesByItsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("F1") << int(Qt::Key_F1);
    }
    void helpClosesByItsKeys()
    {
        QFETCH(int, key);
        WindowDriver window;
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        pressKey(&window.mainWindow, Qt::Key_F1);
        QWidget* help = shownHelp();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        pressKey(help, Qt::Key(key));
        QVERIFY(!shownHelp());
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
    }

    // The window's keys pressed in the help do there what they do in the window, the run
    // going on in the window; F1 and Ctrl+C are the help's.
    void keysInTheHelpDoWhatTheyDoInTheWindow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("key");
        for (const char* state : {"idle", "stepping", "automatic"}) {
            for (const KeyBinding& binding : keyBindings()) {
                if (binding.command == WindowCommand::Help || binding.command == WindowCommand::Copy)
                    continue;
                const QString key = keyNames(binding).section(QStringLiteral(" или "), 0, 0);
                QTest::addRow("%s %s", state, qPrintable(key)) << QString::fromLatin1(state) << key;
            }
        }
    }
    void keysInTheHelpDoWhatTheyDoInTheWindow()
    {
        QFETCH(QString, state);
        QFETCH(QString, key);
        QString inTheWindow;
        {
            WindowDriver window;
            reach(window, state);
            const Heard heard;
            press(&window.mainWindow, key);
            inTheWindow = whatShows(window, heard);
        }
        WindowDriver window;
        reach(window, state);
        pressKey(&window.mainWindow, Qt::Key_F1);
        QWidget* help = shownHelp();
        QVERIFY(help);
        const Heard heard;
        press(help, key);
        QVERIFY(shownHelp());
        QCOMPARE(whatShows(window, heard), inTheWindow);
    }

    // A teacher copies a passage of the help, not the listing.
    void ctrlCInTheHelpCopiesItsSelection()
    {
        WindowDriver window;
        pressKey(&window.mainWindow, Qt::Key_F1);
        QWidget* help = shownHelp();
        QVERIFY(help);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        pressKey(help, Qt::Key_A, Qt::ControlModifier);
        pressKey(help, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("Что показывает программа")), qPrintable(copied.left(80)));
        QVERIFY(copied != expectedListing);
        QVERIFY(shownHelp());
    }

    // Real ticks: an automatic run steps on, a second a step, while the help has the
    // keyboard.
    void runTicksWithTheHelpOpen()
    {
        WindowDriver window;
        window.click(QStringLiteral("bbAuto"));
        pressKey(&window.mainWindow, Qt::Key_F1);
        QVERIFY(shownHelp());
        QVERIFY(QTest::qWaitForWindowActive(shownHelp()));
        QCOMPARE(window.highlightedLine(), 6);
        QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == 7; }, 1500));
        QVERIFY(QTest::qWaitFor([&] { return window.highlightedLine() == 8; }, 1500));
    }

    // The help's text grows with the window, from 16 px at 100%, and says the pace and
    // the zoom as they are now.
    void helpZoomsWithTheWindow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("now");
        QTest::newRow("100%") << 100 << QStringList{} << 16
                              << "Сейчас темп 1 секунда на шаг, размер окна 100 процентов.";
        QTest::newRow("opened at 150%")
            << 150 << QStringList{} << 24 << "Сейчас темп 1 секунда на шаг, размер окна 150 процентов.";
        QTest::newRow("zoomed to 150% while open")
            << 100 << QStringList{"Ctrl+плюс", "Ctrl+плюс"} << 24
            << "Сейчас темп 1 секунда на шаг, размер окна 150 процентов.";
        QTest::newRow("175%, slower") << 175 << QStringList{"минус"} << 28
                                      << "Сейчас темп 2 секунды на шаг, размер окна 175 процентов.";
        QTest::newRow("back to 100%, faster") << 175 << QStringList{"Ctrl+0", "плюс"} << 16
                                              << "Сейчас темп полсекунды на шаг, размер окна 100 процентов.";
    }
    void helpZoomsWithTheWindow()
    {
        QFETCH(int, start);
        QFETCH(QStringList, keys);
        QFETCH(int, textSize);
        QFETCH(QString, now);
        WindowDriver window;
        window.mainWindow.startZoomed(start);
        pressKey(&window.mainWindow, Qt::Key_F1);
        for (const QString& key : keys)
            press(&window.mainWindow, key);
        QWidget* help = shownHelp();
        QVERIFY(help);
        QCOMPARE(QFontInfo(helpText()->font()).pixelSize(), textSize);
        QCOMPARE(help->findChild<QLabel*>(QStringLiteral("helpNow"))->text(), now);
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
    }

    // About the program: its name and version, its licence and where its source is, the
    // address the desktop's metadata gives.
    void helpSaysWhatTheProgramIs()
    {
        WindowDriver window;
        pressKey(&window.mainWindow, Qt::Key_F1);
        const QStringList lines = helpText()->toPlainText().split(QLatin1Char('\n'));
        const qsizetype about = lines.indexOf(QStringLiteral("О программе"));
        QVERIFY(about > 0);
        QCOMPARE(lines.value(about + 1), QStringLiteral("Максимум массива, версия " ARRAYMAX_VERSION "."));
        QVERIFY2(
            lines.value(about + 2).contains(QStringLiteral("по лицензии GNU GPL версии 3 или более поздней")),
            qPrintable(lines.value(about + 2)));
        const QString homepage = metainfoHomepage();
        QVERIFY(homepage.startsWith(QLatin1String("https://")));
        QCOMPARE(lines.value(about + 3), QStringLiteral("Исходный текст программы ") + homepage);
    }

    // On opening a screen reader meets the help's text, read-only and named, and is told
    // the help is open and how it closes; nothing it says names punctuation aloud, nor
    // does the help's text but its web address.
    void screenReaderReadsTheHelp()
    {
        WindowDriver window;
        const Heard heard;
        pressKey(&window.mainWindow, Qt::Key_F1);
        QVERIFY(shownHelp());
        QVERIFY(QTest::qWaitForWindowActive(shownHelp()));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QVERIFY(text);
        QCOMPARE(text->object(), helpText());
        // Read as text, line by line, not as a label a screen reader only names.
        QCOMPARE(text->role(), QAccessible::EditableText);
        QVERIFY(text->state().readOnly);
        QVERIFY(text->textInterface());
        QCOMPARE(text->text(QAccessible::Name), helpTitle);
        // Debian12: Qt 6.8's announcements reach only a screen reader's bus (tst_announcements).
        if (Heard::hears)
            QCOMPARE(heard.sentences,
                     QStringList{QStringLiteral("Справка открыта. Escape или F1 закрывают справку.")});
        const QString description = text->text(QAccessible::Description);
        QVERIFY(!description.isEmpty());
        QStringList said{text->text(QAccessible::Name), description};
        said << heard.sentences;
        const QString read = text->textInterface()->text(0, text->textInterface()->characterCount());
        for (const QString& line : read.split(QRegularExpression(QStringLiteral("[\\n\\x{2029}]")))) {
            if (!line.contains(QLatin1String("https://")))
                said << line;
        }
        for (const QString& sentence : said)
            QVERIFY2(!sentence.contains(namedPunctuation), qPrintable(sentence));
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
