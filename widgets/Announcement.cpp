// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcement.h"

#include <QAccessible>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#else
#include "Notification.h"
#endif

// The Qt version compiled against, not the one met at run time, picks the route a sentence takes.
void announce(QWidget* window, const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Looking among direct children lets later calls reuse the notification that the first one
    // made.
    auto* notification = window->findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification)
        notification = new Notification(window);
    notification->notify(sentence);
#endif
}
