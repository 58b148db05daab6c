// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureText.h"

#include <QString>

class MainWindow;

// Everything the learner can see of the window that a run changes, in a form two
// views can be compared by and a disagreement read from.
struct View
{
    QString buttons;     // captions of the enabled buttons, e.g. "Start Auto"
    bool timer = false;  // whether the automatic run's timer is running
    PictureText picture; // the listing and the boxes
    QString screen;      // with CR LF line breaks
    QString clipboard;

    bool operator==(const View&) const = default;
    QString describe() const;
};

// Reads the view off the real window, by the controls' names.
View observe(const MainWindow& window);
