// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// A timer switched on and off like a property. Switching on a running timer leaves
// its interval alone.
class StepTimer : public QObject
{
    Q_OBJECT

public:
    explicit StepTimer(QObject* parent);

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return m_timer.interval(); }
    std::chrono::milliseconds remaining() const { return m_timer.remainingTimeAsDuration(); }

signals:
    void timeout();

private:
    QTimer m_timer;
};
