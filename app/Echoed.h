// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How much of a value that the user gave a message repeats.
constexpr qsizetype echoedLength = 40;

// Text as a message line repeats it: control and format characters written out as
// escapes, so that the terminal shows them instead of obeying them, and text longer than
// `length` cut short with an ellipsis.
QString echoed(const QString& text, qsizetype length = echoedLength);
