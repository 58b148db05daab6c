// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyBindings.h"
#include "run/ChosenValues.h"
#include "run/TraceTable.h"

#include <QWidget>
#include <optional>

class QLabel;
class QTableView;
class TraceModel;

// The run's trace table in a window of its own, beside the main window: a row for each
// step played, the row of the step the listing shows on yellow, and above it what new
// runs draw. Ctrl+C copies the table; the window's other keys are the main window's.
class TraceWindow : public QWidget
{
    Q_OBJECT

public:
    TraceWindow();

    // The run's table now; its last row is the step the listing shows when `lastIsCurrent`.
    void showTrace(const TraceTable& table, bool lastIsCurrent);
    void showDrawnByNewRuns(const std::optional<ChosenValues>& chosen);
    // Its text at `percent` of the design's default size, as the main window is zoomed.
    void zoomTo(int percent);
    // Right of `main`, of its height, the pair moved the least that keeps both on the
    // screen; where the screen is too narrow for the whole table, as wide as the room
    // beside `main` leaves, and scrolled.
    void placeBeside(QWidget* main);

signals:
    // A key of the main window's, pressed here.
    void commandPressed(WindowCommand command);

private:
    void copyTable();
    int neededWidth() const;

    QLabel* newRunsLine;
    QTableView* table;
    TraceModel* model;
};
