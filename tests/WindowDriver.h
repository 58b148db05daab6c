// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FedRandom.h"
#include "Keyboard.h"
#include "Shown.h"
#include "Surroundings.h"
#include "TraceOpenWhenAsked.h"
#include "widgets/OutputScreen.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Drives the window as a learner does and reads back what the learner sees, by the
// controls' names.
class WindowDriver
{
    FedRandom random; // before the window, which draws from it

public:
    WindowDriver()
    {
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            qFatal("the window was not shown");
        arrangeSurroundings(mainWindow);
        openTraceWhenAsked(&mainWindow);
    }

    // Feeds the cell values that the next run's random statement will produce.
    void supplyCells(const QList<int>& values) { random.feedCells(values); }

    template <typename Widget = QWidget> Widget* control(const QString& name) const
    {
        auto* widget = mainWindow.findChild<Widget*>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    StepTimer* timer() const { return control<StepTimer>(QStringLiteral("Timer1")); }

    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // A tick delivered through the timer's signal, whether the timer runs or not: one
    // already queued when the timer stops still arrives.
    void tick() { emit timer()->timeout(); }

    // Presses Next until the run ends by itself; returns the highlighted line after
    // each press.
    QList<int> nextUntilIdle()
    {
        QList<int> lines;
        for (int guard = 0; guard < 100 && button(QStringLiteral("bbNext"))->isEnabled(); ++guard) {
            click(QStringLiteral("bbNext"));
            lines << highlightedLine();
        }
        return lines;
    }

    QString screen() const { return control<OutputScreen>(QStringLiteral("Memo1"))->text(); }

    // The listing line on yellow, 0 when none.
    int highlightedLine() const { return yellowLine(mainWindow); }

    QLabel* listingLine(int line) const { return label(QStringLiteral("code%1").arg(line)); }

    // Which buttons can be pressed, e.g. "Start Auto".
    QString enabledButtons() const
    {
        QStringList enabled;
        for (const char* name : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"}) {
            if (button(QString::fromLatin1(name))->isEnabled())
                enabled << button(QString::fromLatin1(name))->text();
        }
        return enabled.join(QLatin1Char(' '));
    }

    // Whether the timer runs, the yellow line and the buttons that can be pressed,
    // e.g. "timer on, line 7, Stop Pause".
    QString runState() const
    {
        return QStringLiteral("timer %1, line %2, %3")
            .arg(timer()->enabled() ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(highlightedLine())
            .arg(enabledButtons());
    }

    MainWindow mainWindow{random.draw()};
};
