// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcement.h"

#include <QAccessible>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#elif !defined(Q_OS_WIN)
#include "Notification.h"
#endif

void announce(QWidget* window, const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#elif defined(Q_OS_WIN)
    // Debian12: Qt 6.4's UI Automation raises a string value change as a notification
    // event of the window (kind Other, processing ImportantMostRecent: a newer sentence
    // replaces an unspoken older one), which NVDA and Narrator speak wherever the focus is.
    QAccessibleValueChangeEvent event(window, sentence);
    QAccessible::updateAccessibility(&event);
#else
    // Debian12: Qt 6.4's stand-in on Linux, which Orca 43 speaks.
    auto* notification = window->findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification)
        notification = new Notification(window);
    notification->notify(sentence);
#endif
}
