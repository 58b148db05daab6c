// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notification.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// Gives accessibility a notification role for a one-pixel widget, which speaks by being hidden,
// renamed and shown.
QAccessibleInterface* notificationRole(const QString& className, QObject* object)
{
    auto* notification = qobject_cast<Notification*>(object);
    if (className != QLatin1String("Notification") || !notification)
        return nullptr;
    return new QAccessibleWidget(notification, QAccessible::Notification);
}
} // namespace

Notification::Notification(QWidget* window) : QWidget(window)
{
    // A static initialiser runs once, so further notifications do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(notificationRole);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Notification::notify(const QString& sentence)
{
    // Showing a visible widget does nothing, so without this a second sentence would go
    // unannounced.
    hide();
    setAccessibleName(sentence);
    show();
}
