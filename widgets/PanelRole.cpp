// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <algorithm>

namespace {
// A panel made only of other panels, or one with no name, is layout: screen readers pass
// over it, as they would otherwise read every label in it whenever the focus enters it.
bool isLayout(const QFrame* frame)
{
    if (frame->accessibleName().isEmpty())
        return true;
    const QList<QWidget*> children = frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return !children.isEmpty() && std::all_of(children.begin(), children.end(), [](const QWidget* child) {
        return QLatin1String(child->metaObject()->className()) == QLatin1String("QFrame");
    });
}

// Judged when asked, as the interface is made when the panel is named, before the
// panels in it are.
class PanelInterface : public QAccessibleWidget
{
public:
    explicit PanelInterface(QFrame* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QAccessible::Role role() const override
    {
        return isLayout(static_cast<const QFrame*>(widget())) ? QAccessible::Client : QAccessible::Grouping;
    }
};

// Asked for each class of an object from its own up: a QLabel, a QTextEdit or any other
// kind of QFrame is answered at its own class by Qt, so only plain QFrames come here.
QAccessibleInterface* roleOfPlainFrame(const QString& className, QObject* object)
{
    auto* frame = qobject_cast<QFrame*>(object);
    if (className != QLatin1String("QFrame") || !frame)
        return nullptr;
    return new PanelInterface(frame);
}
} // namespace

void showPanelsAsGroupings()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleOfPlainFrame);
        return true;
    }();
    Q_UNUSED(installed);
}
