// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include <QStringList>

namespace {
// What a box shows before the run writes it.
const QString unknownValue = QStringLiteral("?!");
const QString currentStatement = QStringLiteral("текущий оператор");
const QString statementInFull = QStringLiteral("Строка %1, %2. %3");
const QString noRun = QStringLiteral("Программа не выполняется.");
const QString screenIs = QStringLiteral("вывод программы");
const QString valueHeld = QStringLiteral("%1 = %2");
} // namespace

Picture::Picture()
{
    // Names without brackets, so that spokenName() gives "M3 = 4" for the third cell.
    x.said = QStringLiteral("X");
    max.said = QStringLiteral("MAX");
    for (int i = 1; i <= Cells; ++i)
        cells[i].said = QStringLiteral("M%1").arg(i);
}

QString caption(const Box& box)
{
    // The test is whether a value is held, not what it is, so a held 0 shows as "0".
    return box.value ? QString::number(*box.value) : unknownValue;
}

QString spokenName(const Box& box)
{
    return box.value ? valueHeld.arg(box.said).arg(*box.value) : box.said + QStringLiteral(" не задано");
}

QString meaning(Access access)
{
    switch (access) {
    case Access::None:
        return {};
    case Access::Written:
        return QStringLiteral("записывается значение");
    case Access::Read:
        return QStringLiteral("читается значение");
    }
    // Reached only by a value outside the enumerators. Having no default case lets the compiler
    // warn when a new enumerator is not handled.
    return {};
}

QString meaning(LineInk ink)
{
    switch (ink) {
    case LineInk::Plain:
        return {};
    case LineInk::Loop:
        return QStringLiteral("выполняемый цикл");
    case LineInk::ConditionTrue:
        return QStringLiteral("условие истинно, ветвь выполняется");
    case LineInk::ConditionFalse:
        return QStringLiteral("условие ложно, ветвь пропускается");
    case LineInk::BranchStatement:
        return QStringLiteral("оператор ветви условия");
    }
    return {};
}

QString lineDescription(const Picture& picture, int line)
{
    // The current statement comes first, then the ink: a loop line being executed reads "текущий
    // оператор; выполняемый цикл".
    QStringList parts;
    if (picture.currentLine == line)
        parts << currentStatement;
    // Plain ink has an empty meaning and is left out, so no stray separator appears.
    if (const QString ink = meaning(picture.inks[line]); !ink.isEmpty())
        parts << ink;
    return parts.join(QStringLiteral("; "));
}

// Between runs there is no line: the run's last news, if any.
QString stepInFull(const Picture& picture)
{
    if (picture.currentLine == 0)
        return picture.speech.full.isEmpty() ? noRun : picture.speech.full;
    // The number fills %1 first; the words and the speech then fill %2 and %3 in one call, so a
    // percent sign within either is not taken for a placeholder.
    return statementInFull.arg(picture.currentLine)
        .arg(statementInWords(picture.currentLine), picture.speech.full);
}

// Only the values set: before a run and after it, what the area is.
QString screenDescription(const Picture& picture)
{
    // Pointers into `picture`, used only during this call; their order, the cells, X, then MAX, is
    // the order read out.
    QList<const Box*> boxes;
    for (int i = 1; i <= Cells; ++i)
        boxes << &picture.cells[i];
    boxes << &picture.x << &picture.max;
    QStringList values;
    for (const Box* box : boxes) {
        if (box->value)
            values << valueHeld.arg(box->said).arg(*box->value);
    }
    // With only M1 and X set this gives "вывод программы. M1 = 3, X = 1"; with nothing set, no
    // full stop or list follows.
    return values.isEmpty() ? screenIs : screenIs + QStringLiteral(". ") + values.join(QStringLiteral(", "));
}
