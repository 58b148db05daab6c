// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFrame.h"

#include <QWidget>
#include <windows.h>

void useDialogFrame(QWidget& window)
{
    // Qt draws the thin dialog border, without WS_THICKFRAME, for this hint.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // Windows draws no icon in the caption of a window with a dialog's modal frame, even
    // one that has an icon (Windows Forms' FixedDialog forms rely on this); Qt gives that
    // frame only to dialogs without a system menu.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_DLGMODALFRAME);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
