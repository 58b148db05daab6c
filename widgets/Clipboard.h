// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Puts text on the clipboard as its only content. Returns false when the clipboard
// did not take it: on X11 another program can keep the selection, which Qt only logs.
bool putOnClipboard(const QString& text);
