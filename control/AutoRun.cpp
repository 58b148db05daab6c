// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FocusRules.h"
#include "platform/TBitBtn.h"
#include "platform/TTimer.h"
#include "ui/Unit1.h"

void TForm1::bbAutoClick(QObject*)
{
    SetButtons(ButtonState::AutomaticRun);
    Auto = true;
    NextStep = 0;
    DoStep();
    Timer1->setEnabled(true);
}

// Switches a run between stepping by the timer and stepping by hand.
void TForm1::bbPauseAutoClick(QObject*)
{
    if (Auto) {
        Auto = false;
        Timer1->setEnabled(false);
        setEnabledDroppingFocus(bbNext, true);
    } else {
        setEnabledDroppingFocus(bbNext, false);
        Auto = true;
        Timer1->setEnabled(true);
    }
}

// The timer is one-shot: the step re-arms it, so the pace runs from the end of a step.
void TForm1::Timer1Timer(QObject*)
{
    Timer1->setEnabled(false);
    DoStep();
}
