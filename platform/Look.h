#pragma once

#include <QFont>

// Gives the application the same look on every desktop: the Fusion style with its
// standard palette, and Tahoma where it can be had.
void setUpLook();

// Tahoma at a size in pixels, so text keeps its size whatever the screen's density.
QFont tahoma(int pixelSize, bool bold = false);
