// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/TraceRow.h"

#include <QAbstractTableModel>
#include <QList>

// The run's trace table for a view: its rows as the run keeps them, the header row as the
// copies name the columns, and the row of the step the listing shows on yellow marked as
// the listing marks its line. A row added or taken back is inserted or removed alone, so
// that a screen reader keeps its place in the rows before it.
class TraceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // `rows` as the run holds them now; the last one is the listing's current step
    // when `lastIsCurrent`.
    void showRows(const QList<TraceRow>& rows, bool lastIsCurrent);
    const QList<TraceRow>& rows() const { return shown; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool isCurrent(int row) const;

    QList<TraceRow> shown;
    bool lastIsCurrent = false;
};
