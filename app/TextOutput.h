// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the command line's answers (--help, --version) and mistakes go: standard output
// and standard error. A Windows window program has neither unless they are redirected;
// there the text goes to the console it was typed in, or, started with no console (a
// shortcut, Explorer), to a message box.
void printAnswer(const QString& text);
void printMistake(const QString& text);
