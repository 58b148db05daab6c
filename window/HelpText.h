// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyBindings.h"

#include <QList>
#include <QString>

// A button of the window and the command it gives.
struct ButtonCommand
{
    WindowCommand command;
    QString caption;
};

// The help as rich text: what the window shows; every key of KeyBindings with its words
// and the button that gives the same command, so that the help lists the keys the window
// takes; and what the program is, its version, licence and source. It reads as
// sentences, without the brackets, colons and dashes a screen reader would name aloud.
QString helpText(const QList<ButtonCommand>& buttons);
// The keys that close the help, in words: "Escape или F1 закрывают справку".
QString helpClosedBy();
// The pace and the zoom as they are now, as the help shows them.
QString helpNow(const QString& pacePerStep, int zoomPercent);
