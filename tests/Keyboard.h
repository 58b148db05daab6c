// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

// Presses a key as a keyboard does: the window system gives it to the window of `widget`,
// which hands it to whatever control has the focus, past the application's event filters
// (where Qt's accessibility bridge listens). A key sent to a control itself would skip the
// window's own keys.
inline void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = widget->window()->windowHandle();
    if (!window)
        qFatal("the window is not shown");
    QTest::keyClick(window, key, modifiers);
}

// A key held down: its press, `repeats` auto-repeated presses, then its release.
inline void holdKey(QWidget* widget, Qt::Key key, int repeats)
{
    QWindow* window = widget->window()->windowHandle();
    if (!window)
        qFatal("the window is not shown");
    QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), false);
    for (int repeat = 0; repeat < repeats; ++repeat)
        QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(window, false, key, Qt::NoModifier, QString(), false);
}
