// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QLabel;

// Windows places text by the font's Windows metrics (OS/2 usWinAscent and
// usWinDescent), where Qt takes the typographic ones when a font asks for them, as
// Wine's Tahoma does: at 24 px its ascent is 24 px there and 19 px in Qt.
qreal windowsAscent(const QFont& font);
qreal windowsDescent(const QFont& font);

// Sets a label's font and moves its text down (or up) so that the first baseline lies
// the font's Windows ascent below the top of the label's contents.
void setFontPlacedByWindowsAscent(QLabel* label, const QFont& font);
