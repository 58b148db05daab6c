// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Colors.h"
#include "platform/FocusRules.h"
#include "platform/LabelColors.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TTimer.h"
#include "ui/Unit1.h"

#include <QLabel>

namespace {
const QString endMessage = QStringLiteral("Программа закончена...");
} // namespace

void TForm1::bbStartClick(QObject*)
{
    SetButtons(ButtonState::ManualRun);
    Auto = false;
    NextStep = 0;
    DoStep();
}

void TForm1::bbNextClick(QObject*)
{
    DoStep();
}

void TForm1::bbStopClick(QObject*)
{
    // First, so that no tick of an automatic run can step after Stop has begun.
    Timer1->setEnabled(false);
    Auto = false;
    // DoStep ends a finished run through this handler as well; NextStep 0 leaves both ways of
    // stopping in the same state.
    NextStep = 0;
    HighlightLine(0);
    HighlightCell(0, true);
    MarkLoopLines({});
    setBackground(xx, clInfoBk());
    ShowUnknown(xx);
    setBackground(lMax, clInfoBk());
    ShowUnknown(lMax);
    // Only the boxes are blanked; the array keeps its numbers until step 0 zeroes it.
    for (QLabel* cell : mm)
        ShowUnknown(cell);
    SetButtons(ButtonState::Idle);
    Memo1->addLine(endMessage);
}

// bbPauseAuto is enabled in both kinds of run, so a manual run can be handed to the timer midway,
// while bbNext starts enabled only in a manual one.
void TForm1::SetButtons(ButtonState state)
{
    const bool idle = state == ButtonState::Idle;
    setEnabledDroppingFocus(bbStart, idle);
    setEnabledDroppingFocus(bbNext, state == ButtonState::ManualRun);
    setEnabledDroppingFocus(bbStop, !idle);
    setEnabledDroppingFocus(bbAuto, idle);
    setEnabledDroppingFocus(bbPauseAuto, !idle);
}
