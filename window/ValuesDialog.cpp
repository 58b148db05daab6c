// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValuesDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Builds a form with one spin box per array cell and reports the choice through valuesChosen. The
// constructor fills the boxes and connects the buttons; chooseBoxes reads them back in the order
// they were appended, so M[1] comes first. Both ways of choosing emit before accept(), while
// cancelling only rejects and emits nothing.
const QString valuesTitle = QStringLiteral("Значения массива");
const QString valuesRange =
    QStringLiteral("Каждое значение от %1 до %2.").arg(ChosenValues::lowest).arg(ChosenValues::highest);
} // namespace

ValuesDialog::ValuesDialog(const std::optional<ChosenValues>& chosen,
                           const std::optional<ChosenValues>& offered, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("valuesDialog"));
    setWindowTitle(valuesTitle);
    // accept() and reject() delete the dialog too under this attribute, so it must be created with
    // new, and a pointer to it dies with the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* drawn = new QLabel(drawnByNewRuns(chosen) + QLatin1Char('.'), this);
    drawn->setObjectName(QStringLiteral("drawnByNewRuns"));
    layout->addWidget(drawn);
    layout->addWidget(new QLabel(valuesRange, this));

    auto* cells = new QGridLayout;
    const QList<int> shown = chosen ? chosen->values() : offered ? offered->values() : QList<int>();
    for (int cell = 1; cell <= Cells; ++cell) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QStringLiteral("value%1").arg(cell));
        box->setRange(ChosenValues::lowest, ChosenValues::highest);
        // The range comes first, since a spin box clamps its value to the range it has. Cell 1
        // reads index 0; with an empty list value() falls back to the lowest.
        box->setValue(shown.value(cell - 1, ChosenValues::lowest));
        // Named as the steps' news names the cell, with no bracket to be read aloud; the
        // label above is no buddy, or Orca would say it too ("M[1] M1").
        box->setAccessibleName(QStringLiteral("M%1").arg(cell));
        auto* name = new QLabel(QStringLiteral("M[%1]").arg(cell), this);
        name->setAlignment(Qt::AlignHCenter);
        cells->addWidget(name, 0, cell - 1);
        cells->addWidget(box, 1, cell - 1);
        boxes << box;
    }
    layout->addLayout(cells);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* set = buttons->addButton(QStringLiteral("Задать"), QDialogButtonBox::AcceptRole);
    set->setDefault(true);
    // A button with ActionRole does not close the dialog, so its handler calls accept() itself;
    // nullopt stands for random values.
    QPushButton* random = buttons->addButton(QStringLiteral("Случайные"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(set, &QPushButton::clicked, this, &ValuesDialog::chooseBoxes);
    connect(random, &QPushButton::clicked, this, [this] {
        emit valuesChosen(std::nullopt);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    boxes.first()->setFocus();
}

void ValuesDialog::chooseBoxes()
{
    QList<int> values;
    for (const QSpinBox* box : boxes)
        values << box->value();
    emit valuesChosen(ChosenValues::of(values));
    accept();
}
