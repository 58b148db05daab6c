// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

// A timer switched on and off like a property. Switching on a running timer leaves
// its interval alone; a new interval moves a wait under way to end that long after it
// began.
class StepTimer : public QObject
{
    Q_OBJECT

public:
    explicit StepTimer(QObject* parent);

    bool enabled() const { return systemTimer.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return int(stepInterval.count()); }
    void setInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds remaining() const;

signals:
    void timeout();

private:
    void tick();

    QTimer systemTimer;
    std::chrono::milliseconds stepInterval;
    QElapsedTimer waited;
};
