// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Keyboard.h"
#include "TraceWindowReader.h"

#include <QTest>

// The window's suites run a second time with the trace table open beside the window
// (ARRAYMAX_TRACE_OPEN set, see CMakeLists.txt): opened by its key, then the keyboard given
// back to the window, as a teacher works with both on the screen.
inline void openTraceWhenAsked(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty("ARRAYMAX_TRACE_OPEN"))
        return;
    pressKey(window, Qt::Key_F3);
    if (!traceWindow() || !QTest::qWaitForWindowExposed(traceWindow()))
        qFatal("F3 opened no trace table");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active again");
}
