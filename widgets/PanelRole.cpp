// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace {
// Asked for each class of an object from its own up: a QLabel, a QTextEdit or any other
// kind of QFrame is answered at its own class by Qt, so only plain QFrames come here.
QAccessibleInterface* groupingForPlainFrame(const QString& className, QObject* object)
{
    auto* frame = qobject_cast<QFrame*>(object);
    if (className != QLatin1String("QFrame") || !frame)
        return nullptr;
    return new QAccessibleWidget(frame, QAccessible::Grouping);
}
} // namespace

void showPanelsAsGroupings()
{
    static const bool installed = [] {
        QAccessible::installFactory(groupingForPlainFrame);
        return true;
    }();
    Q_UNUSED(installed);
}
