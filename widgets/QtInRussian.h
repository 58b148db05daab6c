// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Has Qt say its own words in Russian, as the window does in every locale: its message
// boxes' buttons, its command-line parser's words, and the role names it gives a screen
// reader that asks the program for them (Orca takes its role words from ATK, in the
// desktop's locale). Qt's Russian comes from the translations Qt installs (Debian's
// qt6-translations-l10n) or from a translations folder beside the program; without
// either, Qt's English stays.
void sayQtsWordsInRussian();
