// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/ChosenValues.h"

#include <QDialog>
#include <QList>
#include <optional>

class QSpinBox;

// The teacher's choice of what every new run draws: five values from 2 to 5, M[1] first,
// or random ones again. It shows what new runs draw until then.
class ValuesDialog : public QDialog
{
    Q_OBJECT

public:
    // The boxes start at `chosen`, or where there are none at `offered`, or else at the
    // lowest value.
    ValuesDialog(const std::optional<ChosenValues>& chosen, const std::optional<ChosenValues>& offered,
                 QWidget* parent);

signals:
    void valuesChosen(const std::optional<ChosenValues>& values);

private:
    void chooseBoxes();

    QList<QSpinBox*> boxes;
};
