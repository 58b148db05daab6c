// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The program's colours by name. Fixed colours are plain RGB; the system colours
// come from the application palette, which start-up fixes to the light one of Look.cpp.
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clYellow{0xFF, 0xFF, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clMaroon{0x80, 0x00, 0x00};
inline const QColor clSilver{0xC0, 0xC0, 0xC0};
inline const QColor clCream{0xFF, 0xFB, 0xF0};
inline const QColor clLightOrange{0xFF, 0xC2, 0x80};

QColor clInfoBk();
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor clWindowText();
