// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyBindings.h"

#include <QObject>

class QKeyEvent;
class QWidget;

// Takes the window's keys (KeyBindings) as they reach its platform window: after the
// application's event filters, where Qt's accessibility bridge hands every press to a
// screen reader first (which keeps its own keys and stops its speech), and before the
// focused control, which never sees them. Qt's shortcuts would take a key before the
// bridge saw its press. A key whose command can do nothing now is taken all the same.
class WindowKeys : public QObject
{
    Q_OBJECT

public:
    explicit WindowKeys(QWidget* window);

signals:
    void pressed(WindowCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    bool watchingPlatformWindow = false;
};
