// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Colors.h"
#include "platform/LabelColors.h"
#include "platform/Random.h"
#include "platform/TMemo.h"
#include "platform/TTimer.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Drives the window as a learner does and reads back what the learner sees, by the
// controls' names.
class WindowDriver
{
public:
    WindowDriver()
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    // Feeds the cell values that the next run's random statement will produce.
    static void supplyCells(const QList<int>& values)
    {
        QList<int> drawn;
        for (int value : values)
            drawn << value - 2;
        SupplyRandomValues(drawn);
    }

    template <typename Widget = QWidget> Widget* control(const QString& name) const
    {
        auto* widget = form.findChild<Widget*>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }

    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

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

    QString screen() const { return control<TMemo>(QStringLiteral("Memo1"))->text(); }

    // The listing line on yellow, 0 when none.
    int highlightedLine() const
    {
        int found = 0;
        for (int line = 1; line <= 17; ++line) {
            if (background(listingLine(line)) == clYellow)
                found = found ? -1 : line;
        }
        return found;
    }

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

    // Who paces the run, whether the timer runs, the yellow line and the buttons that
    // can be pressed, e.g. "auto, timer on, line 7, Stop Pause".
    QString runState() const
    {
        return QStringLiteral("%1, timer %2, line %3, %4")
            .arg(form.Auto ? QStringLiteral("auto") : QStringLiteral("manual"),
                 control<TTimer>(QStringLiteral("Timer1"))->enabled() ? QStringLiteral("on")
                                                                      : QStringLiteral("off"))
            .arg(highlightedLine())
            .arg(enabledButtons());
    }

    TForm1 form;
};
