// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows screen readers each plain QFrame, the window's named panels, as a grouping of
// the controls in it, and an unnamed one, or one of panels only, as layout. Qt 6.4 gives a QFrame the role of
// a frame, which Orca 43 takes for a window of its own that is not active, and then drops every focus change
// inside it. Takes effect for frames met after the call; calling it again changes nothing.
void showPanelsAsGroupings();
