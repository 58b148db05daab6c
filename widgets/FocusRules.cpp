// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRules.h"

#include <QWidget>

// Clears the focus before disabling, because setEnabled(false) would move it on.
void setEnabledDroppingFocus(QWidget* control, bool enabled)
{
    if (!enabled && control->hasFocus())
        control->clearFocus();
    control->setEnabled(enabled);
}
