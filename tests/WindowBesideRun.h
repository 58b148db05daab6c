// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunDriver.h"
#include "SentTicksOnly.h"
#include "WindowDriver.h"

// The window and a run with no window, given the same cells and the same commands (the
// ticks too: the window plays no tick of its own). The run's tables record what each
// step shows; the window is right when it shows the same.
class WindowBesideRun
{
public:
    WindowBesideRun() { playSentTicksOnly(window.mainWindow); }

    void supplyCells(const QList<int>& values)
    {
        window.supplyCells(values);
        run.supplyCells(values);
    }

    // "Start", "Next", "Stop", "Auto" and "Pause" click their buttons, "Back" presses
    // Ctrl+Z and "tick" sends the timer's signal.
    void command(const QString& name)
    {
        static const QHash<QString, QString> buttons{{"Start", "bbStart"},
                                                     {"Next", "bbNext"},
                                                     {"Stop", "bbStop"},
                                                     {"Auto", "bbAuto"},
                                                     {"Pause", "bbPauseAuto"}};
        if (name == QLatin1String("tick"))
            window.tick();
        else if (name == QLatin1String("Back"))
            pressKey(&window.mainWindow, Qt::Key_Z, Qt::ControlModifier);
        else
            window.click(buttons.value(name));
        run.command(name);
    }

    // The timer, the buttons, the listing, the boxes and the screen as the window shows
    // them.
    QString windowShows() const
    {
        return shows(window.timer()->enabled(), window.enabledButtons(), pictureText(window.mainWindow),
                     window.screen());
    }

    // The same as the window is to show them after the run's steps: the timer on while
    // the run is automatic.
    QString runShows() const
    {
        return shows(run.run.isAutomatic(), run.enabledButtons(), pictureText(run.shown), run.screen);
    }

    WindowDriver window;
    RunDriver run;

private:
    static QString shows(bool timer, const QString& buttons, const PictureText& picture,
                         const QString& screen)
    {
        return QStringLiteral("timer %1; buttons %2; %3; screen \"%4\"")
            .arg(timer ? QStringLiteral("on") : QStringLiteral("off"), buttons, picture.text(), screen);
    }
};
