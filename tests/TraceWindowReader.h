// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTableView>
#include <QWidget>

// The trace window as a user meets it, found among the application's windows.
inline QWidget* traceWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("traceWindow"))
            return window;
    }
    return nullptr;
}

inline QTableView* traceTable()
{
    QWidget* window = traceWindow();
    return window ? window->findChild<QTableView*>() : nullptr;
}

// The table as a screen reader reads it: each row's cells, by the accessible table. With
// no screen reader's bridge (offscreen), Qt tells the accessible table of no change of
// rows, and it would read its cells as they were when first asked for: it is asked anew.
inline QList<QStringList> heardRows(QTableView* table)
{
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(table)));
    QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
    QList<QStringList> rows;
    for (int row = 0; row < cells->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < cells->columnCount(); ++column)
            texts << cells->cellAt(row, column)->text(QAccessible::Name);
        rows << texts;
    }
    return rows;
}
