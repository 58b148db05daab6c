// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputScreen.h"

#include "WindowsMetrics.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {
const QString lineBreak = QStringLiteral("\r\n");
// Between the sunken edge and the text, as a Windows text box leaves it.
constexpr qreal textMargin = 1;
} // namespace

OutputScreen::OutputScreen(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    document()->setDocumentMargin(textMargin);
}

QString OutputScreen::text() const
{
    return toPlainText().replace(QLatin1Char('\n'), lineBreak);
}

int OutputScreen::lineCount() const
{
    const QTextBlock last = document()->lastBlock();
    return document()->blockCount() - (last.length() == 1 ? 1 : 0);
}

void OutputScreen::appendToLastLine(const QString& s)
{
    QTextBlock line = document()->lastBlock();
    if (line.length() == 1 && line.previous().isValid())
        line = line.previous();
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    writeAt(cursor, s);
    leaveInsertionPoint(cursor);
}

void OutputScreen::addLine(const QString& s)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (cursor.block().length() == 1) {
        writeAt(cursor, s);
        cursor.insertBlock(lineFormat);
    } else {
        cursor.insertBlock(lineFormat);
        writeAt(cursor, s);
    }
    leaveInsertionPoint(cursor);
}

// Lines already written take the new font's pitch too.
void OutputScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        lineFormat.setLineHeight(std::round(windowsAscent(font()) + windowsDescent(font())),
                                 QTextBlockFormat::FixedHeight);
        if (!document()->isEmpty()) {
            QTextCursor everything(document());
            everything.select(QTextCursor::Document);
            everything.setBlockFormat(lineFormat);
        }
    }
    QTextEdit::changeEvent(event);
}

// Clearing the screen resets its first line's format, so a write sets it where it is
// missing; setting it again would lay the line out again.
void OutputScreen::writeAt(QTextCursor& cursor, const QString& s)
{
    if (cursor.blockFormat() != lineFormat)
        cursor.setBlockFormat(lineFormat);
    cursor.insertText(s);
}

void OutputScreen::leaveInsertionPoint(const QTextCursor& cursor)
{
    setTextCursor(cursor);
    ensureCursorVisible();
}
