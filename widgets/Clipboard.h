// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Puts text on the clipboard as its only content. Returns false when the display would
// not let this program own the clipboard.
bool putOnClipboard(const QString& text);
