// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyBindings.h"

#include <QWidget>

class QLabel;
class QTextEdit;

// The help, in a window of its own beside the window it helps, which stays as it is. It
// shows the help's text and, above it, the pace and the zoom as they are now; it zooms
// with the window. Esc or F1 close it. The window's other keys pass on to the window, so
// that a run goes on as it would, except Ctrl+C, which copies what is selected in the
// help.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(const QString& text, QWidget* helped);

    // Shows the help with the keyboard in its text, beside the helped window the first
    // time, and tells screen readers it is open.
    void open();
    void showNow(const QString& now);
    void zoomTo(int percent);

signals:
    void keyPressed(WindowCommand command);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void takeKey(WindowCommand command);
    void placeBesideHelped();
    void keepOnScreen();

    QWidget* helped;
    QLabel* nowLine;
    QTextEdit* text;
    bool placed = false;
};
