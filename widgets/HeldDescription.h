// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

// A control's accessible description that does not change while the control has the
// focus. Screen readers say a focused control's new description aloud (Orca does with the
// text Qt 6.8 sends), cutting what they were saying; a description that changes with every
// step would be said after every step. A description held back takes effect when the focus
// enters the control, before screen readers are told of the focus, so that they read it
// current.
class HeldDescription : public QObject
{
    Q_OBJECT

public:
    explicit HeldDescription(QWidget* control);

    void setDescription(const QString& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* control;
    QString wanted;
    std::optional<QString> applied;
};
