// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>

// The sentences screen readers are told while it lives, as Qt 6.4 tells them: each
// notification as it is shown. Qt 6.8's announcements reach only a screen reader's bus
// (tst_announcements hears them), so there it hears nothing.
class Heard : public QObject
{
public:
    static constexpr bool hears = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

    Heard() { qApp->installEventFilter(this); }

    QStringList sentences;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
        if (shown && shown->role() == QAccessible::Notification)
            sentences << shown->text(QAccessible::Name);
        return false;
    }
};
