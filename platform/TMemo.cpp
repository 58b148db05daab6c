#include "TMemo.h"

#include "ScreenText.h"

#include <QScrollBar>
#include <QTextCursor>

namespace {
const QString documentLineBreak = QStringLiteral("\n");
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    const qsizetype insertionPoint = ScreenText::appendToLastLine(screen, s);
    show(screen, insertionPoint);
}

void TMemo::addLine(const QString& s)
{
    QString screen = text();
    const qsizetype insertionPoint = ScreenText::addLine(screen, s);
    show(screen, insertionPoint);
}

void TMemo::show(const QString& text, qsizetype insertionPoint)
{
    // The document keeps one character per line break, so the insertion point moves
    // back by one for every CR LF before it.
    const qsizetype breaksBefore = text.left(insertionPoint).count(ScreenText::lineBreak);
    setPlainText(QString(text).replace(ScreenText::lineBreak, documentLineBreak));
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(insertionPoint - breaksBefore));
    setTextCursor(cursor);
    ensureCursorVisible();
}
