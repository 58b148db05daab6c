// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Gives a Windows top-level window the frame of a fixed dialog: a caption bar with a
// system menu and a close box, no icon in the caption, a border that does not resize.
// Qt's frame for a window shows the window's icon in the caption and a resizing border
// even at a fixed size. The window keeps its icon for the taskbar and Alt+Tab.
// Call it before the window is first shown.
void useDialogFrame(QWidget& window);
