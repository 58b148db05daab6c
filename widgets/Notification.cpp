// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notification.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// The bar is the Notification itself; the sentence shown is the plain widget inside it.
QAccessibleInterface* notificationRoles(const QString& className, QObject* object)
{
    // Qt asks the factory about an object under its own class name first, then its base classes,
    // so a Notification is answered here before the QWidget test below can meet it.
    if (className == QLatin1String("Notification") && qobject_cast<Notification*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    // Many widgets reach this under the name QWidget; only one whose parent is a Notification is
    // claimed, and null leaves the others to Qt.
    if (className == QLatin1String("QWidget") && object->isWidgetType() &&
        qobject_cast<Notification*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

void drawNothing(QWidget* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGeometry(0, 0, 1, 1);
}
} // namespace

Notification::Notification(QWidget* window) : QWidget(window), sentenceShown(nullptr)
{
    // A static initialiser runs once, so further Notifications don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(notificationRoles);
        return true;
    }();
    Q_UNUSED(installed);
    drawNothing(this);
    sentenceShown = new QWidget(this);
    drawNothing(sentenceShown);
    sentenceShown->hide();
    show();
}

void Notification::notify(const QString& sentence)
{
    // Calling show() on a visible widget does nothing, so it is hidden first; even a repeated
    // sentence is then shown anew, with its name already set.
    sentenceShown->hide();
    sentenceShown->setAccessibleName(sentence);
    sentenceShown->show();
}
