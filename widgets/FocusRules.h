// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Enables or disables a control. A focused control that becomes disabled leaves the
// focus with the window itself, so no control has it and the next Tab starts the
// chain afresh; Qt would hand the focus to the next control instead.
void setEnabledDroppingFocus(QWidget* control, bool enabled);
