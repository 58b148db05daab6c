// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QStringList>

// The sentences shown as notifications while it lives, as Orca 43 hears them: the name
// of each notification as it is shown, and what it was shown in.
class NotificationsShown : public QObject
{
public:
    NotificationsShown() { qApp->installEventFilter(this); }

    // What was shown since the last call, joined by "|".
    QString takeSentences()
    {
        const QString taken = sentences.join(QLatin1Char('|'));
        sentences.clear();
        return taken;
    }

    // The roles of what the notifications were shown in.
    QSet<QAccessible::Role> barRoles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
        if (shown && shown->role() == QAccessible::Notification) {
            sentences << shown->text(QAccessible::Name);
            barRoles << shown->parent()->role();
        }
        return false;
    }

private:
    QStringList sentences;
};
