// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Has screen readers say a sentence about `window` while the focus stays where it is:
// a polite announcement, which Qt sends from 6.8 on. Qt 6.4's bridge has no way to do
// it: its name and description changes carry the object, not the text, and Orca speaks
// those only for the focused control anyway; so before Qt 6.8 nothing is sent.
void announce(QWidget* window, const QString& sentence);
