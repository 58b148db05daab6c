// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Keyboard.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QTest>

// What the window's suites run again with, so that the window is seen to behave alike:
// ARRAYMAX_TEST_HELP "open" leaves the help open beside the window, which the user then
// goes back to, and "closed" opens it and closes it by F1; ARRAYMAX_TEST_ZOOM zooms the
// window to that many per cent. Called once the window is shown.
inline void arrangeSurroundings(MainWindow& window)
{
    const QByteArray help = qgetenv("ARRAYMAX_TEST_HELP");
    if (!help.isEmpty()) {
        pressKey(&window, Qt::Key_F1);
        QWidget* shown = QApplication::activeWindow();
        if (!shown || shown == &window || !QTest::qWaitForWindowActive(shown))
            qFatal("F1 showed no help");
        if (help == "closed")
            pressKey(shown, Qt::Key_F1);
        else
            window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active again");
    }
    if (const int percent = qEnvironmentVariableIntValue("ARRAYMAX_TEST_ZOOM"))
        window.startZoomed(percent);
}
