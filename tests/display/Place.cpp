// SPDX-License-Identifier: GPL-3.0-or-later
#include "Place.h"

namespace {
constexpr int listingTops[] = {-3,  26,  56,  86,  116, 146, 175, 205, 235,
                               265, 295, 324, 354, 384, 414, 444, 474};
constexpr int cellLefts[] = {6, 92, 179, 265, 352};
const QPoint panel2{398, 0};
const QPoint panel6{0, 509};

struct ButtonPlace
{
    const char* name;
    QRect area;
};
// Areas are relative to panel6; buttonArea() moves them into the window, so bbStart's top of 6
// becomes 515.
const ButtonPlace buttons[] = {{"bbStart", {2, 6, 81, 43}},
                               {"bbNext", {83, 6, 75, 43}},
                               {"bbStop", {158, 6, 75, 43}},
                               {"bbAuto", {237, 6, 81, 43}},
                               {"bbPauseAuto", {317, 6, 81, 43}}};

// A point in the lower part of an 81 x 81 value box, below its caption.
QPoint boxBackground(QPoint box)
{
    return box + QPoint(4, 76);
}

} // namespace

namespace Place {
// Right of the longest listing text, so the sample shows the line's background.
QPoint listingLine(int line)
{
    return {365, listingTops[line - 1] + 16};
}
QRect listingLineArea(int line)
{
    return {4, listingTops[line - 1], 370, 33};
}
QRect cellBox(int index)
{
    // Indexes run from 1 to 5. Cell 1 lands at 398 + 6 + 6 = 410 across and 11 + 30 = 41 down.
    return {panel2 + QPoint(6, 11) + QPoint(cellLefts[index - 1], 30), QSize(81, 81)};
}
QPoint cell(int index)
{
    return boxBackground(cellBox(index).topLeft());
}
QRect arrayCaption()
{
    return {panel2 + QPoint(6, 11) + QPoint(6, 1), QSize(92, 23)};
}
QPoint xBox()
{
    return boxBackground(panel2 + QPoint(6, 157) + QPoint(4, 31));
}
QPoint maxBox()
{
    return boxBackground(panel2 + QPoint(97, 157) + QPoint(4, 31));
}

QRect buttonArea(const QString& name)
{
    for (const ButtonPlace& place : buttons) {
        if (name == QLatin1String(place.name))
            return place.area.translated(panel6);
    }
    // qFatal() does not return, so an unknown name needs no result here.
    qFatal("no button %s", qPrintable(name));
}

QPoint button(const QString& name)
{
    return buttonArea(name).center();
}
QPoint screenArea()
{
    // The sum is (600, 406), a point well inside the area for clicking.
    return panel2 + QPoint(1, 280) + QPoint(1, 26) + QPoint(200, 100);
}
QRect screenTextArea()
{
    // Starts at (404, 310), four pixels inside the area's corner.
    return {screenArea() - QPoint(196, 96), QSize(410, 190)};
}
QPoint paceNotice()
{
    return panel6 + QPoint(404, 6) + QPoint(430, 20);
}
} // namespace Place
