// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Has screen readers say a sentence about `window` while the focus stays where it is:
// from Qt 6.8 on, a polite announcement. Debian12: Qt 6.4 has none, and its name and
// description changes carry the object, not the text; there the sentence is shown as a
// notification (Notification), which Orca 43 speaks, and on Windows raised as a UI
// Automation notification event, which NVDA and Narrator speak.
void announce(QWidget* window, const QString& sentence);
