// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QWidget>
#ifdef Q_OS_WIN
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

// The sentences screen readers are told while it lives, as Qt 6.4 tells them. On Linux
// each notification as it is shown, and what it is shown in; on Windows the string values
// of the value changes sent for a window, which Qt's UI Automation raises as notification
// events of the window's element (events reach the handler only while accessibility is
// active, which the offscreen platform never makes it by itself). Qt 6.8's announcements
// reach only a screen reader's bus (tst_announcements hears them): there it hears nothing.
// Debian12: it hears Qt 6.4 alone.
class Heard : public QObject
{
public:
    static constexpr bool hears = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

    Heard()
    {
#ifdef Q_OS_WIN
        previous = QAccessible::installUpdateHandler(record);
        current = this;
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
#else
        qApp->installEventFilter(this);
#endif
    }
#ifdef Q_OS_WIN
    ~Heard() override
    {
        QAccessible::installUpdateHandler(previous);
        current = nullptr;
    }
#endif
    Q_DISABLE_COPY_MOVE(Heard)

    // What was told since the last call, joined by "|".
    QString takeSentences()
    {
        const QString taken = sentences.join(QLatin1Char('|'));
        sentences.clear();
        return taken;
    }

    QStringList sentences;
    // The roles of what the notifications were shown in (Linux).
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
#ifdef Q_OS_WIN
    static void record(QAccessibleEvent* event)
    {
        if (event->type() != QAccessible::ValueChanged || !event->object() ||
            !event->object()->isWidgetType() || !static_cast<QWidget*>(event->object())->isWindow())
            return;
        const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (value.typeId() == QMetaType::QString)
            current->sentences << value.toString();
    }

    static inline Heard* current = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
#endif
};
