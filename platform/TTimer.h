#pragma once

#include <QObject>
#include <QTimer>

// A timer switched on and off like a property. Switching on a running timer leaves
// its interval alone, and a tick still queued when it is switched off is dropped.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject* parent);

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return m_timer.interval(); }
    std::chrono::milliseconds remaining() const { return m_timer.remainingTimeAsDuration(); }

signals:
    void timeout();

private:
    QTimer m_timer;
};
