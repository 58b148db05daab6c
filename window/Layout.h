// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where every control stands and how large its text is, in the window's pixels. A
// child's place is relative to its panel's outer corner, so an opaque child may cover
// the panel's bevel.
namespace Layout {
constexpr QSize client{849, 562};

constexpr int defaultFontSize = 11;
constexpr int listingFontSize = 24;
constexpr int valueFontSize = 64;
constexpr int captionFontSize = 19;
constexpr int screenFontSize = 27;
// Large enough to be read on a projector, as the captions are.
constexpr int noticeFontSize = 19;

// The listing, in Panel1.
constexpr QRect listingPanel{0, 0, 398, 509};
constexpr QSize listingLineSize{370, 33};
constexpr QPoint listingLines[] = {{4, -3},  {4, 26},  {4, 56},  {4, 86},  {4, 116}, {4, 146},
                                   {3, 175}, {4, 205}, {4, 235}, {4, 265}, {4, 295}, {4, 324},
                                   {4, 354}, {4, 384}, {4, 414}, {4, 444}, {4, 474}};

// The variables and the screen, in Panel2.
constexpr QRect variablesPanel{398, 0, 451, 509};
constexpr QSize valueBoxSize{81, 81};

constexpr QRect arrayPanel{6, 11, 439, 143};
constexpr QRect arrayCaption{6, 1, 92, 23};
constexpr QPoint cellBoxes[] = {{6, 30}, {92, 30}, {179, 30}, {265, 30}, {352, 30}};
constexpr QSize indexLabelSize{25, 23};
constexpr QPoint indexLabels[] = {{32, 117}, {120, 117}, {208, 117}, {296, 117}, {376, 117}};

constexpr QRect xPanel{6, 157, 89, 117};
constexpr QRect xCaption{12, 2, 18, 23};
constexpr QPoint xBox{4, 31};

constexpr QRect screenPanel{1, 280, 449, 228};
constexpr QRect screenCaption{4, 2, 443, 23};
constexpr QRect screen{1, 26, 447, 201};

constexpr QRect maxPanel{97, 157, 89, 117};
constexpr QRect maxCaption{4, 2, 44, 23};
constexpr QPoint maxBox{4, 31};

// The command bar, Panel6.
constexpr QRect commandPanel{0, 509, 849, 53};
constexpr QRect startButton{2, 6, 81, 43};
constexpr QRect nextButton{83, 6, 75, 43};
constexpr QRect stopButton{158, 6, 75, 43};
constexpr QRect autoButton{237, 6, 81, 43};
constexpr QRect pauseButton{317, 6, 81, 43};
constexpr QRect creditLine{663, 34, 180, 13};
// Right of the buttons and above the credit line, over nothing else: the longest pace
// at the notice's size, 380 px in Tahoma and 391 in the fallback, fits its width.
constexpr QRect paceNotice{404, 6, 439, 27};
} // namespace Layout
