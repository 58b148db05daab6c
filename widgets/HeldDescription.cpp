// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldDescription.h"

#include <QEvent>
#include <QWidget>

HeldDescription::HeldDescription(QWidget* described) : QObject(described), control(described)
{
    control->installEventFilter(this);
}

void HeldDescription::setDescription(const QString& description)
{
    wanted = description;
    if (!control->hasFocus())
        apply();
}

// Qt sends the focus-in event before it tells screen readers of the new focus.
bool HeldDescription::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control && event->type() == QEvent::FocusIn)
        apply();
    return QObject::eventFilter(watched, event);
}

// Each change is told to screen readers: only a new text is set.
void HeldDescription::apply()
{
    if (applied == wanted)
        return;
    applied = wanted;
    control->setAccessibleDescription(wanted);
}
