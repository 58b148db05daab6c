#include "TMemo.h"

#include "ScreenText.h"

#include <QScrollBar>
#include <QTextCursor>

namespace {
const QString documentLineBreak = QStringLiteral("\n");

// Each written line changes the scroll bar's page step. While there is nothing to scroll
// that changes nothing on the screen, yet Qt repaints the bar, and Fusion fills its
// groove in worker threads: half a millisecond per write. Such changes are left unpainted.
class QuietScrollBar : public QScrollBar
{
public:
    QuietScrollBar() : QScrollBar(Qt::Vertical) {}

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderStepsChange && minimum() == maximum())
            return;
        QScrollBar::sliderChange(change);
    }
};
} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new QuietScrollBar);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString TMemo::text() const
{
    return toPlainText().replace(documentLineBreak, ScreenText::lineBreak);
}

void TMemo::clear()
{
    QPlainTextEdit::clear();
}

void TMemo::appendToLastLine(const QString& s)
{
    QString screen = text();
    const qsizetype end = ScreenText::appendToLastLine(screen, s);
    insertEndingAt(s, end - s.size(), screen);
}

void TMemo::addLine(const QString& s)
{
    QString screen = text();
    const qsizetype before = screen.size();
    ScreenText::addLine(screen, s);
    insertEndingAt(screen.mid(before), before, screen);
}

// Edits the document in place rather than resetting it, so that only the changed line
// is laid out again. The document keeps one character per line break, so positions
// move back by one for every CR LF before them.
void TMemo::insertEndingAt(const QString& inserted, qsizetype position, const QString& screen)
{
    const auto documentPosition = [&](qsizetype at) {
        return int(at - screen.left(at).count(ScreenText::lineBreak));
    };
    QTextCursor cursor(document());
    cursor.setPosition(documentPosition(position));
    cursor.insertText(QString(inserted).replace(ScreenText::lineBreak, documentLineBreak));
    setTextCursor(cursor);
    ensureCursorVisible();
}
