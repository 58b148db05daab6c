// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FedRandom.h"
#include "ScreenText.h"
#include "run/Run.h"

#include <QHash>
#include <QStringList>

// Drives a run with no window by the commands' names, keeping what a window would show:
// the last picture, the screen's text and the buttons.
class RunDriver
{
public:
    void supplyCells(const QList<int>& values) { random.feedCells(values); }

    // "Start", "Next", "Stop", "Auto", "Pause", "Back", "SpeechForm" or "tick".
    void command(const QString& name)
    {
        static const QHash<QString, std::optional<Picture> (Run::*)()> commands{
            {QStringLiteral("Start"), &Run::start}, {QStringLiteral("Next"), &Run::next},
            {QStringLiteral("Stop"), &Run::stop},   {QStringLiteral("Auto"), &Run::startAutomatic},
            {QStringLiteral("Pause"), &Run::pause}, {QStringLiteral("tick"), &Run::tick},
            {QStringLiteral("Back"), &Run::back},   {QStringLiteral("SpeechForm"), &Run::switchSpeechForm}};
        if (!commands.contains(name))
            qFatal("no command %s", qPrintable(name));
        if (const std::optional<Picture> picture = (run.*commands.value(name))()) {
            shown = *picture;
            screen = afterWrites(screen, picture->written);
        }
    }

    // Presses Next while it can be pressed; returns the current line after each press.
    QList<int> nextUntilIdle()
    {
        QList<int> lines;
        for (int guard = 0; guard < 100 && run.buttons().next; ++guard) {
            command(QStringLiteral("Next"));
            lines << shown.currentLine;
        }
        return lines;
    }

    // Which buttons can be pressed, e.g. "Start Auto".
    QString enabledButtons() const
    {
        const ButtonStates enabled = run.buttons();
        QStringList names;
        const std::pair<bool, const char*> buttons[] = {{enabled.start, "Start"},
                                                        {enabled.next, "Next"},
                                                        {enabled.stop, "Stop"},
                                                        {enabled.automatic, "Auto"},
                                                        {enabled.pause, "Pause"}};
        for (const auto& [on, name] : buttons) {
            if (on)
                names << QString::fromLatin1(name);
        }
        return names.join(QLatin1Char(' '));
    }

    // Who paces the run (no one between runs, when Start can be pressed), the current
    // line and the buttons that can be pressed, e.g. "auto, line 7, Stop Pause".
    QString runState() const
    {
        const QString pace = run.isAutomatic()     ? QStringLiteral("auto")
                             : run.buttons().start ? QStringLiteral("idle")
                                                   : QStringLiteral("manual");
        return QStringLiteral("%1, line %2, %3").arg(pace).arg(shown.currentLine).arg(enabledButtons());
    }

    FedRandom random;
    Run run{random.draw()};
    Picture shown = run.picture();
    QString screen;
};
