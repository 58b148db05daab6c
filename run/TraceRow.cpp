// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceRow.h"

#include "Listing.h"

namespace {
const QString conditionHolds = QStringLiteral("истина");
const QString conditionFails = QStringLiteral("ложь");

QString conditionOutcome(LineInk ink)
{
    switch (ink) {
    case LineInk::ConditionTrue:
        return conditionHolds;
    case LineInk::ConditionFalse:
        return conditionFails;
    case LineInk::Plain:
    case LineInk::Loop:
    case LineInk::BranchStatement:
        break;
    }
    return {};
}
} // namespace

// A condition's line keeps its outcome's ink after its step; the outcome is the row of the
// step that tested it.
TraceRow TraceRow::after(int step, const Picture& picture)
{
    TraceRow row;
    row.step = step;
    row.line = picture.currentLine;
    if (row.line != 0) {
        row.statement = spokenStatement(row.line);
        row.condition = conditionOutcome(picture.inks[row.line]);
    }
    row.x = caption(picture.x);
    for (int i = 1; i <= Cells; ++i)
        row.cells[i] = caption(picture.cells[i]);
    row.max = caption(picture.max);
    // A Clear carries no text and adds nothing; a written cell value of 3 adds "    3", padding
    // included.
    for (const ScreenWrite& write : picture.written)
        row.written += write.text;
    return row;
}

QStringList TraceRow::header()
{
    // The variables as the program's text writes them.
    QStringList columns{QStringLiteral("Шаг"), QStringLiteral("Строка"), QStringLiteral("Оператор"),
                        QStringLiteral("X")};
    // Four columns, five cells and three more make twelve, in the order texts() must follow.
    for (int cell = 1; cell <= Cells; ++cell)
        columns << QStringLiteral("M[%1]").arg(cell);
    return columns << QStringLiteral("MAX") << QStringLiteral("Условие") << QStringLiteral("Вывод");
}

QStringList TraceRow::texts() const
{
    QStringList shown{QString::number(step), line != 0 ? QString::number(line) : QString(), statement, x};
    for (const QString& cell : cells)
        shown << cell;
    return shown << max << condition << written;
}
