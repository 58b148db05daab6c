// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Look.h"
#include "widgets/OutputScreen.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>

// The screen area: its line operations on a text with CR LF breaks, and where its lines
// stand.
class OutputScreenTest : public QObject
{
    Q_OBJECT

private:
    // A screen holding `text`: its first line appended, every other one added.
    static void write(OutputScreen& memo, const QString& text)
    {
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        memo.appendToLastLine(lines.first());
        for (const QString& line : lines.mid(1))
            memo.addLine(line);
        QCOMPARE(memo.text(), text);
    }

    // The text before the insertion point.
    static QString beforeInsertionPoint(const OutputScreen& memo)
    {
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(0, QTextCursor::KeepAnchor);
        return cursor.selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    }

private slots:
    void initTestCase() { setUpLook(); }

    void lineOperations_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qsizetype>("insertionPoint");
        QTest::newRow("append to empty") << QString() << true << QStringLiteral("    5") << 1 << qsizetype(5);
        QTest::newRow("append to a line")
            << QStringLiteral("    3") << true << QStringLiteral("    3    5") << 1 << qsizetype(10);
        QTest::newRow("append before the trailing break")
            << QStringLiteral("a\r\n") << true << QStringLiteral("a    5\r\n") << 1 << qsizetype(6);
        QTest::newRow("append to the last of two")
            << QStringLiteral("a\r\nb") << true << QStringLiteral("a\r\nb    5") << 2 << qsizetype(9);
        QTest::newRow("append to an empty last counted line")
            << QStringLiteral("a\r\n\r\n") << true << QStringLiteral("a\r\n    5\r\n") << 2 << qsizetype(8);
        QTest::newRow("add to empty")
            << QString() << false << QStringLiteral("    5\r\n") << 1 << qsizetype(7);
        QTest::newRow("add after a line without break")
            << QStringLiteral("a") << false << QStringLiteral("a\r\n    5") << 2 << qsizetype(8);
        QTest::newRow("add after a break")
            << QStringLiteral("a\r\n") << false << QStringLiteral("a\r\n    5\r\n") << 2 << qsizetype(10);
    }
    void lineOperations()
    {
        QFETCH(QString, before);
        QFETCH(bool, append);
        QFETCH(QString, after);
        QFETCH(int, lines);
        QFETCH(qsizetype, insertionPoint);
        OutputScreen memo(nullptr);
        write(memo, before);
        if (append)
            memo.appendToLastLine(QStringLiteral("    5"));
        else
            memo.addLine(QStringLiteral("    5"));
        QCOMPARE(memo.text(), after);
        QCOMPARE(memo.lineCount(), lines);
        QCOMPARE(beforeInsertionPoint(memo), after.left(insertionPoint));
    }

    void clearEmptiesTheScreen()
    {
        OutputScreen memo(nullptr);
        write(memo, QStringLiteral("    3    5\r\nМаксимум = 5"));
        memo.clear();
        QCOMPARE(memo.lineCount(), 0);
        memo.addLine(QStringLiteral("Программа закончена..."));
        QCOMPARE(memo.text(), QStringLiteral("Программа закончена...\r\n"));
    }

    // A pupil with no mouse selects the screen's text with the keys, and typing changes
    // nothing.
    void keysSelectButDoNotEdit()
    {
        OutputScreen memo(nullptr);
        write(memo, QStringLiteral("    3    5\r\nМаксимум = 5"));
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.setFocus();
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(memo.textCursor().selectedText(), QStringLiteral("Максимум = 5"));
        QTest::keyClicks(&memo, QStringLiteral("x"));
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QCOMPARE(memo.text(), QStringLiteral("    3    5\r\nМаксимум = 5"));
    }

    // Lines stand as far apart as the font's Windows ascent and descent: 33 px for
    // Tahoma bold 27 px, where Qt's own layout would put them 27 px apart. Clearing the
    // screen between runs keeps the pitch.
    void linesStandAtTheWindowsPitch()
    {
        OutputScreen memo(nullptr);
        memo.setFont(tahoma(27, true));
        memo.resize(447, 201);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        write(memo, QStringLiteral("    3\r\nМаксимум = 5\r\nПрограмма закончена..."));
        memo.clear();
        write(memo, QStringLiteral("    3\r\nМаксимум = 5\r\nПрограмма закончена..."));
        QAbstractTextDocumentLayout* layout = memo.document()->documentLayout();
        const QTextBlock first = memo.document()->firstBlock();
        QCOMPARE(layout->blockBoundingRect(first.next()).top() - layout->blockBoundingRect(first).top(),
                 33.0);
        QCOMPARE(layout->blockBoundingRect(first.next().next()).top() -
                     layout->blockBoundingRect(first.next()).top(),
                 33.0);
    }

    // A zoom changes the font in the middle of a run: the lines already written stand
    // as far apart as those written after, at the new font's pitch.
    void writtenLinesTakeANewFontsPitch()
    {
        OutputScreen memo(nullptr);
        memo.setFont(tahoma(27, true));
        memo.resize(894, 402);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        write(memo, QStringLiteral("    3\r\nМаксимум = 5"));
        memo.setFont(tahoma(54, true));
        memo.addLine(QStringLiteral("Программа закончена..."));
        memo.addLine(QStringLiteral("Ещё"));
        QAbstractTextDocumentLayout* layout = memo.document()->documentLayout();
        const QTextBlock first = memo.document()->firstBlock();
        const auto top = [&](int line) {
            QTextBlock block = first;
            for (int i = 1; i < line; ++i)
                block = block.next();
            return layout->blockBoundingRect(block).top();
        };
        const qreal writtenAfter = top(4) - top(3);
        QVERIFY2(writtenAfter > 60, qPrintable(QString::number(writtenAfter)));
        QCOMPARE(top(2) - top(1), writtenAfter);
        QCOMPARE(top(3) - top(2), writtenAfter);
    }
};

QTEST_MAIN(OutputScreenTest)
#include "tst_output_screen.moc"
