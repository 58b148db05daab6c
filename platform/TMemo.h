#pragma once

#include <QPlainTextEdit>

// The output screen: read-only to the user, who can still select and scroll, written
// only through the screen's line operations. `text()` gives the text with CR LF breaks.
class TMemo : public QPlainTextEdit
{
public:
    explicit TMemo(QWidget* parent);

    QString text() const;
    void clear();
    void appendToLastLine(const QString& s);
    void addLine(const QString& s);

private:
    void insertEndingAt(const QString& inserted, qsizetype position, const QString& screen);
};
