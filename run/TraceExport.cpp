// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceExport.h"

#include <QStringList>
#include <algorithm>
#include <cassert>

namespace {
const QString rowEnd = QStringLiteral("\r\n");
const QChar cellSeparator = QLatin1Char('\t');

// The texts come from the listing, the boxes and the screen, which hold no tab or line
// break: nothing in a cell needs quoting.
QString tabSeparatedLine(const QStringList& cells)
{
    assert(std::none_of(cells.begin(), cells.end(), [](const QString& cell) {
        return cell.contains(cellSeparator) || cell.contains(QLatin1Char('\n')) ||
               cell.contains(QLatin1Char('\r'));
    }));
    return cells.join(cellSeparator) + rowEnd;
}

// Escaped, and a space at the start or after another one written as a no-break space,
// which HTML keeps.
QString htmlText(const QString& text)
{
    QString kept;
    bool afterSpace = true;
    for (const QChar character : text.toHtmlEscaped()) {
        const bool space = character == QLatin1Char(' ');
        kept += space && afterSpace ? QStringLiteral("&#160;") : QString(character);
        afterSpace = space;
    }
    return kept;
}

QString htmlRow(const QStringList& cells, const QString& tag)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, htmlText(cell));
    return row + QStringLiteral("</tr>\n");
}
} // namespace

QString tabSeparated(const QList<TraceRow>& rows)
{
    QString text = tabSeparatedLine(TraceRow::header());
    for (const TraceRow& row : rows)
        text += tabSeparatedLine(row.texts());
    return text;
}

QString htmlTable(const QList<TraceRow>& rows)
{
    QString html =
        QStringLiteral("<html><head><meta charset=\"utf-8\"/></head><body>\n<table border=\"1\">\n") +
        htmlRow(TraceRow::header(), QStringLiteral("th"));
    for (const TraceRow& row : rows)
        html += htmlRow(row.texts(), QStringLiteral("td"));
    return html + QStringLiteral("</table>\n</body></html>\n");
}
