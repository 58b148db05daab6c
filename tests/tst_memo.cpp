/*
 * Checks the text built by appending to the last line and adding lines, then counts the paint
 * events of the vertical scroll bar while lines arrive. The counter is an event filter installed
 * once the window is exposed. It must see no paint while three lines fit, and some after ten more.
 */
#include "platform/Look.h"
#include "platform/TMemo.h"

#include <QScrollBar>
#include <QTest>

// The screen area: its text with CR LF breaks, and a scroll bar repainted only when
// there is something to show.
class MemoTest : public QObject
{
    Q_OBJECT

private:
    class PaintCounter : public QObject
    {
    public:
        int paints = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            // False passes the event on, so the scroll bar still paints itself.
            return false;
        }
    };

private slots:
    void initTestCase() { setUpLook(); }

    void linesAndInsertionPoint()
    {
        TMemo memo(nullptr);
        memo.appendToLastLine(QStringLiteral("    3"));
        memo.appendToLastLine(QStringLiteral("    5"));
        memo.addLine(QStringLiteral("Максимум = 5"));
        // The break goes before a line added to unbroken text, but after a line added to an empty
        // memo, as below.
        QCOMPARE(memo.text(), QStringLiteral("    3    5\r\nМаксимум = 5"));
        QVERIFY(memo.textCursor().atEnd());
        memo.clear();
        memo.addLine(QStringLiteral("Программа закончена..."));
        QCOMPARE(memo.text(), QStringLiteral("Программа закончена...\r\n"));
    }

    void scrollBarRepaintsOnlyWhenThereIsSomethingToScroll()
    {
        TMemo memo(nullptr);
        memo.resize(447, 201);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        PaintCounter counter;
        memo.verticalScrollBar()->installEventFilter(&counter);
        for (int line = 0; line < 3; ++line) {
            memo.addLine(QStringLiteral("line"));
            // Lets a pending repaint happen now, so it is counted before the next line is added.
            QCoreApplication::processEvents();
        }
        QCOMPARE(counter.paints, 0);
        for (int line = 0; line < 10; ++line) {
            memo.addLine(QStringLiteral("line"));
            QCoreApplication::processEvents();
        }
        QVERIFY(memo.verticalScrollBar()->maximum() > 0);
        QVERIFY(counter.paints > 0);
    }
};

QTEST_MAIN(MemoTest)
#include "tst_memo.moc"
