// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceModel.h"

#include "widgets/Colors.h"

namespace {
const QStringList traceColumns = TraceRow::header();
// What the yellow row means, for a screen reader, which sees no colour.
const QString currentStepWords = QStringLiteral("текущий шаг");
} // namespace

// The rows both tables share stay; the others are removed and the new ones inserted. A
// step played adds a row, a step taken back removes one, a new run replaces them all.
void TraceModel::showRows(const QList<TraceRow>& rows, bool lastIsCurrentNow)
{
    const int wasCurrent = lastIsCurrent ? int(shown.size()) - 1 : -1;
    int kept = 0;
    while (kept < shown.size() && kept < rows.size() && shown[kept] == rows[kept])
        ++kept;
    if (kept < shown.size()) {
        beginRemoveRows({}, kept, int(shown.size()) - 1);
        shown.resize(kept);
        endRemoveRows();
    }
    lastIsCurrent = lastIsCurrentNow;
    if (kept < rows.size()) {
        beginInsertRows({}, kept, int(rows.size()) - 1);
        shown = rows;
        endInsertRows();
    }
    for (int row : {wasCurrent, lastIsCurrent ? int(shown.size()) - 1 : -1}) {
        if (row >= 0 && row < kept)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

int TraceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

int TraceModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(traceColumns.size());
}

QVariant TraceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shown[index.row()].texts().value(index.column());
    case Qt::BackgroundRole:
        return isCurrent(index.row()) ? QVariant(clYellow) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return isCurrent(index.row()) ? QVariant(currentStepWords) : QVariant();
    default:
        return {};
    }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // A row is headed by its step's number, which a screen reader says on entering it.
    if (orientation == Qt::Vertical)
        return section < shown.size() ? QVariant(QString::number(shown[section].step)) : QVariant();
    return traceColumns.value(section);
}

bool TraceModel::isCurrent(int row) const
{
    return lastIsCurrent && row == shown.size() - 1;
}
