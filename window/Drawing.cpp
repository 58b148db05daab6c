// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "widgets/Colors.h"
#include "widgets/FocusRules.h"
#include "widgets/LabelColors.h"
#include "widgets/OutputScreen.h"
#include "widgets/PictureButton.h"
#include "widgets/StepTimer.h"

#include <QLabel>

namespace {
// ConditionTrue and BranchStatement share green. drawLine compares inks, not colours, so a change
// between those two still refreshes the line's description.
QColor inkColour(LineInk ink)
{
    switch (ink) {
    case LineInk::Plain:
        return clBlack;
    case LineInk::Loop:
        return clBlue;
    case LineInk::ConditionTrue:
    case LineInk::BranchStatement:
        return clGreen;
    case LineInk::ConditionFalse:
        return clMaroon;
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // that checks enum switches can report a missing case.
    return clBlack;
}

QColor accessColour(Access access)
{
    switch (access) {
    case Access::None:
        return clInfoBk();
    case Access::Written:
        return clYellow;
    case Access::Read:
        return clLightOrange;
    }
    return clInfoBk();
}

// Appending depends on which line is last at that moment, so a picture's writes must be applied in
// their order.
void write(OutputScreen* screen, const ScreenWrite& write)
{
    switch (write.kind) {
    case ScreenWrite::Clear:
        return screen->clear();
    case ScreenWrite::AppendToLastLine:
        return screen->appendToLastLine(write.text);
    case ScreenWrite::AddLine:
        return screen->addLine(write.text);
    }
}
} // namespace

// The writes are replayed without comparison, so drawing the same picture twice would repeat its
// added text. Lines and boxes are compared with the last picture drawn.
void MainWindow::draw(const Picture& picture)
{
    for (const ScreenWrite& each : picture.written)
        write(screen, each);
    for (int line = 1; line <= ListingLines; ++line)
        drawLine(line, picture);
    for (int i = 1; i <= Cells; ++i)
        drawBox(cellBoxes[i], picture.cells[i], drawn ? &drawn->cells[i] : nullptr);
    drawBox(xBox, picture.x, drawn ? &drawn->x : nullptr);
    drawBox(maxBox, picture.max, drawn ? &drawn->max : nullptr);
    // Stored last, because the steps above compare against the old picture and the box pointers
    // point into it.
    drawn = picture;
}

// Only what changed is drawn again: screen readers are told of every change of a
// name or a description, and each label repaints when its colours are set.
void MainWindow::drawLine(int line, const Picture& picture)
{
    const bool current = picture.currentLine == line;
    if (drawn && (drawn->currentLine == line) == current && drawn->inks[line] == picture.inks[line])
        return;
    QLabel* label = listingLines[line];
    setBackground(label, current ? clYellow : clWhite);
    setFontColor(label, inkColour(picture.inks[line]));
    label->setAccessibleDescription(lineDescription(picture, line));
}

// A null `before` means nothing has been drawn yet, so both halves run.
void MainWindow::drawBox(QLabel* label, const Box& box, const Box* before)
{
    if (!before || before->value != box.value) {
        label->setText(caption(box));
        label->setAccessibleName(spokenName(box));
    }
    if (!before || before->access != box.access) {
        setBackground(label, accessColour(box.access));
        label->setAccessibleDescription(meaning(box.access));
    }
}

// perform calls this even when a command yields no picture.
void MainWindow::drawRunState()
{
    const ButtonStates enabled = run.buttons();
    setEnabledDroppingFocus(startButton, enabled.start);
    setEnabledDroppingFocus(nextButton, enabled.next);
    setEnabledDroppingFocus(stopButton, enabled.stop);
    setEnabledDroppingFocus(autoButton, enabled.automatic);
    setEnabledDroppingFocus(pauseButton, enabled.pause);
    // stepOnTick turns the timer off before its step, so without this line an automatic run would
    // halt after one tick.
    stepTimer->setEnabled(run.isAutomatic());
}
