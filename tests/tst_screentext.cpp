/*
 * Runs three ScreenText functions over tables of texts and compares what they return. A method
 * ending in _data fills the table, and Qt Test then calls the method of the same name once per
 * row. The two editing functions change the text they are given, so their tests check both the
 * returned position and the text left behind.
 */
#include "platform/ScreenText.h"

#include <QTest>

// The screen's line operations, on texts with CR LF line breaks.
class ScreenTextTest : public QObject
{
    Q_OBJECT

private slots:
    void lineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("lines");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("no break") << QStringLiteral("a") << qsizetype(1);
        QTest::newRow("one line and a break") << QStringLiteral("a\r\n") << qsizetype(1);
        QTest::newRow("two lines") << QStringLiteral("a\r\nb") << qsizetype(2);
        // Two breaks close two lines, the second one empty. What follows the last break counts as
        // a line just when it holds characters, as in "a\r\nb".
        QTest::newRow("empty line inside") << QStringLiteral("a\r\n\r\n") << qsizetype(2);
    }
    void lineCount()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, lines);
        QCOMPARE(ScreenText::lineCount(text), lines);
    }

    void appendToLastLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<qsizetype>("insertionPoint");
        QTest::newRow("empty") << QString() << QStringLiteral("    5") << qsizetype(5);
        // The insertion point is the position just after the added text: 5 characters present plus
        // 5 added give 10.
        QTest::newRow("one line") << QStringLiteral("    3") << QStringLiteral("    3    5") << qsizetype(10);
        QTest::newRow("before the trailing break")
            << QStringLiteral("a\r\n") << QStringLiteral("a    5\r\n") << qsizetype(6);
        QTest::newRow("last of two") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb    5")
                                     << qsizetype(9);
        // The last counted line is the empty one between the breaks, so the text goes in at 3 and
        // ends at 8, ahead of the final break.
        QTest::newRow("empty last counted line")
            << QStringLiteral("a\r\n\r\n") << QStringLiteral("a\r\n    5\r\n") << qsizetype(8);
    }
    void appendToLastLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(qsizetype, insertionPoint);
        QCOMPARE(ScreenText::appendToLastLine(text, QStringLiteral("    5")), insertionPoint);
        QCOMPARE(text, result);
    }

    void addLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // The added line gets its own break if the text was empty or ended in one. After a bare
        // "a" the break goes in front and none follows.
        QTest::newRow("empty") << QString() << QStringLiteral("end\r\n");
        QTest::newRow("after a line without break") << QStringLiteral("a") << QStringLiteral("a\r\nend");
        QTest::newRow("after a break") << QStringLiteral("a\r\n") << QStringLiteral("a\r\nend\r\n");
    }
    void addLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(ScreenText::addLine(text, QStringLiteral("end")), result.size());
        QCOMPARE(text, result);
    }
};

QTEST_APPLESS_MAIN(ScreenTextTest)
#include "tst_screentext.moc"
