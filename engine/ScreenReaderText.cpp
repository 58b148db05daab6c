#include "platform/Colors.h"
#include "platform/LabelColors.h"
#include "ui/Unit1.h"

#include <QLabel>

// What the colours show, in words, for screen readers: each listing line, cell and box
// carries its content in its accessible name and its colour's meaning in its description.
namespace {

// Screen readers are told of every change, so only real changes are made.
void describe(QLabel* label, const QString& name, const QString& description)
{
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
    if (label->accessibleDescription() != description)
        label->setAccessibleDescription(description);
}

QString lineMeaning(int line, const QLabel* label)
{
    QStringList meaning;
    if (background(label) == clYellow)
        meaning << QStringLiteral("текущий оператор");
    const QColor font = fontColor(label);
    if (font == clBlue)
        meaning << QStringLiteral("выполняемый цикл");
    else if (font == clGreen)
        meaning << (line == 14 ? QStringLiteral("условие истинно, ветвь выполняется")
                               : QStringLiteral("оператор ветви условия"));
    else if (font == clMaroon)
        meaning << QStringLiteral("условие ложно, ветвь пропускается");
    return meaning.join(QStringLiteral("; "));
}

QString valueMeaning(const QLabel* label)
{
    const QColor colour = background(label);
    if (colour == clYellow)
        return QStringLiteral("записывается значение");
    if (colour == clLightOrange)
        return QStringLiteral("читается значение");
    return {};
}

void describeValue(QLabel* label, const QString& variable)
{
    describe(label,
             label->text() == TForm1::UnknownValue ? variable + QStringLiteral(" не задано")
                                                   : variable + QStringLiteral(" = ") + label->text(),
             valueMeaning(label));
}
} // namespace

void TForm1::DescribeForScreenReaders()
{
    for (int line = 1; line <= ListingLines; ++line) {
        describe(codem[line], QStringLiteral("Строка %1: %2").arg(line).arg(codem[line]->text().trimmed()),
                 lineMeaning(line, codem[line]));
    }
    for (int i = 1; i <= Cells; ++i)
        describeValue(mm[i], QStringLiteral("M[%1]").arg(i));
    describeValue(xx, QStringLiteral("X"));
    describeValue(lMax, QStringLiteral("MAX"));
}
