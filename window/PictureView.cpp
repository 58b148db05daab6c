// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureView.h"

#include "widgets/Colors.h"
#include "widgets/HeldDescription.h"
#include "widgets/LabelColors.h"
#include "widgets/OutputScreen.h"

#include <QLabel>

namespace {
// A condition that holds and a statement of its branch share green, so the two read as one path.
QColor inkColor(LineInk ink)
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
    // Reached only by a value outside the enumerators; it gives such a line the plain ink.
    return clBlack;
}

QColor accessColor(Access access)
{
    switch (access) {
    case Access::None:
        // The colour the boxes are created with, so a box no longer accessed goes back to its
        // resting look.
        return clInfoBk();
    case Access::Written:
        return clYellow;
    case Access::Read:
        return clLightOrange;
    }
    return clInfoBk();
}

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

PictureView::PictureView(const Controls& drawnOn)
    : controls(drawnOn), screenWords(new HeldDescription(drawnOn.screen))
{}

// Repaints only what differs from the picture drawn before; the first call has none and paints
// everything. The screen's writes are not compared, so drawing one picture twice would add its
// text twice.
void PictureView::draw(const Picture& picture)
{
    // Kept in order, since each write builds on the one before: a Clear after an AddLine would
    // wipe that line.
    for (const ScreenWrite& each : picture.written)
        write(controls.screen, each);
    for (int line = 1; line <= ListingLines; ++line)
        drawLine(line, picture);
    for (int i = 1; i <= Cells; ++i)
        drawBox(controls.cellBoxes[i], picture.cells[i], drawn ? &drawn->cells[i] : nullptr);
    drawBox(controls.xBox, picture.x, drawn ? &drawn->x : nullptr);
    drawBox(controls.maxBox, picture.max, drawn ? &drawn->max : nullptr);
    screenWords->setDescription(screenDescription(picture));
    // Stored last, because the comparisons above need the previous picture.
    drawn = picture;
}

void PictureView::drawLine(int line, const Picture& picture)
{
    const bool current = picture.currentLine == line;
    // When the current line moves from 5 to 6, both are repainted and the others are skipped
    // unless their ink changed. The description is renewed only then too, so it must depend on
    // nothing else that changes.
    if (drawn && (drawn->currentLine == line) == current && drawn->inks[line] == picture.inks[line])
        return;
    QLabel* label = controls.listingLines[line];
    setBackground(label, current ? clYellow : clWhite);
    setFontColor(label, inkColor(picture.inks[line]));
    label->setAccessibleDescription(lineDescription(picture, line));
}

void PictureView::drawBox(QLabel* label, const Box& box, const Box* before)
{
    // Text and colour are compared apart: a box written in one step and read in the next keeps its
    // text and turns from yellow to light orange.
    if (!before || before->value != box.value) {
        label->setText(caption(box));
        label->setAccessibleName(spokenName(box));
    }
    if (!before || before->access != box.access) {
        setBackground(label, accessColor(box.access));
        label->setAccessibleDescription(meaning(box.access));
    }
}
