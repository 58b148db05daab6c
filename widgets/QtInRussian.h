// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Has Qt say its own words in Russian, as the window does in every locale: the role names
// it gives screen readers ("кнопка", not "push button", before each button a pupil Tabs
// to), its message boxes' buttons. Qt's Russian comes from the translations Qt installs
// (Debian's qt6-translations-l10n) or from a translations folder beside the program;
// without either, Qt's English stays.
void sayQtsWordsInRussian();
