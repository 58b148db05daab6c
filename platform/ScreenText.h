#pragma once

#include <QString>

// The output screen's text: lines separated by CR LF. Each edit returns the position
// just after the text it inserted, where the insertion point is left.
namespace ScreenText {

inline const QString lineBreak = QStringLiteral("\r\n");

// Number of lines; an empty last line is not counted.
qsizetype lineCount(const QString& text);

// Extends the last counted line by `s`; on an empty text, `s` becomes the whole text.
qsizetype appendToLastLine(QString& text, const QString& s);

// Starts `s` on a line of its own and ends it with a line break when the text ended
// with one (or was empty); otherwise puts the break before `s`.
qsizetype addLine(QString& text, const QString& s);

} // namespace ScreenText
