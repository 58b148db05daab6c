// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>

// A sentence shown for a while at a place of its own, in the tooltip's colours. Unlike
// a tooltip it is part of the window: it zooms with it, and a click on it goes to what
// lies beneath, so it never takes the click meant for a control.
class BriefNotice : public QLabel
{
    Q_OBJECT

public:
    explicit BriefNotice(QWidget* parent);

    // Shows `sentence` from now for `shownFor`, replacing what it showed.
    void showFor(const QString& sentence, std::chrono::milliseconds shownFor);

private:
    QTimer hideTimer;
};
