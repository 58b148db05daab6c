// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The visualised program's text, as the window lists it and the copy puts it on the
// clipboard.
constexpr int ListingLines = 17;

// Line `line` (1 to ListingLines) as written, indentation and trailing blanks included.
QString listingLine(int line);
// The statement on line `line` as it is read out: blanks collapsed, no closing semicolon.
QString spokenStatement(int line);
// The statement on line `line` as a screen reader is given it: in words, with no bracket,
// colon or quote for it to name aloud.
QString statementInWords(int line);
