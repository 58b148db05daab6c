// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBlockFormat>
#include <QTextEdit>

// The output screen: read-only to the user, who can still select and scroll, written
// only through the screen's line operations. Its text has CR LF line breaks; a last
// line left empty by a break is not counted. Lines stand the font's Windows line
// pitch apart, as a Windows text box places them.
class OutputScreen : public QTextEdit
{
    Q_OBJECT

public:
    explicit OutputScreen(QWidget* parent);

    QString text() const;
    int lineCount() const;
    // Extends the last counted line by `s`; on an empty screen `s` becomes the text.
    void appendToLastLine(const QString& s);
    // Starts `s` on a line of its own, ended by a break when the text ended with one
    // (or was empty); otherwise puts the break before `s`.
    void addLine(const QString& s);

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeAt(QTextCursor& cursor, const QString& s);
    void leaveInsertionPoint(const QTextCursor& cursor);

    QTextBlockFormat lineFormat;
};
