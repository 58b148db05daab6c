// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

// The frame counted round a top-level window, left, top, right and bottom: the window
// manager's once it has framed the window, and never less than the larger of the frames
// measured, which stands in for it before the first show.
QMargins windowFrame(const QWidget* window);
