// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// Gives the application the same look on every desktop: the Fusion style with its
// light palette, and Tahoma where it can be had, a narrow fallback where not.
void setUpLook();

// Tahoma at a size in pixels, so text keeps its size whatever the screen's density.
QFont tahoma(int pixelSize, bool bold = false);
