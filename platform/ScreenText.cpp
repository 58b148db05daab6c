/*
 * Edits the output text as a plain string, with lineCount deciding which line the next append
 * extends.
 */
#include "ScreenText.h"

namespace ScreenText {

qsizetype lineCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    return text.count(lineBreak) + (text.endsWith(lineBreak) ? 0 : 1);
}

qsizetype appendToLastLine(QString& text, const QString& s)
{
    const qsizetype last = lineCount(text);
    qsizetype end = 0;
    for (qsizetype line = 1; line < last; ++line)
        end = text.indexOf(lineBreak, end) + lineBreak.size();
    const qsizetype lineBreakAfter = text.indexOf(lineBreak, end);
    const qsizetype lineEnd = lineBreakAfter < 0 ? text.size() : lineBreakAfter;
    text.insert(lineEnd, s);
    return lineEnd + s.size();
}

qsizetype addLine(QString& text, const QString& s)
{
    if (text.isEmpty() || text.endsWith(lineBreak))
        text += s + lineBreak;
    else
        text += lineBreak + s;
    return text.size();
}

} // namespace ScreenText
