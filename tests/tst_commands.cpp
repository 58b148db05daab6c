// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunDriver.h"

#include <QTest>

// The commands, with no window: Start, Next, Stop, Auto, Pause and the timer's ticks,
// the buttons each state allows, and how the commands mix.
class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before buttons() and then runs that once per row. Only the buttons after
    // the last command are compared, so a row is a path to a state.
    void buttons_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("start-up") << QStringList{} << "Start Auto";
        QTest::newRow("Start") << QStringList{"Start"} << "Next Stop Pause";
        QTest::newRow("Start, Next") << QStringList{"Start", "Next"} << "Next Stop Pause";
        QTest::newRow("Start, Stop") << QStringList{"Start", "Stop"} << "Start Auto";
        QTest::newRow("Auto") << QStringList{"Auto"} << "Stop Pause";
        // Pause works as a switch: from an automatic run it leads to the buttons of a manual one,
        // and from a manual run to those of an automatic one.
        QTest::newRow("Auto, Pause") << QStringList{"Auto", "Pause"} << "Next Stop Pause";
        QTest::newRow("Auto, Pause, Pause") << QStringList{"Auto", "Pause", "Pause"} << "Stop Pause";
        QTest::newRow("Start, Pause") << QStringList{"Start", "Pause"} << "Stop Pause";
        QTest::newRow("Auto, Stop") << QStringList{"Auto", "Stop"} << "Start Auto";
    }
    void buttons()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, enabled);
        RunDriver run;
        for (const QString& command : commands)
            run.command(command);
        QCOMPARE(run.enabledButtons(), enabled);
    }

    void commands_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("Auto runs a step at once and asks for ticks")
            << QStringList{"Auto", "tick", "tick"}
            << QStringList{"auto, line 6, Stop Pause", "auto, line 7, Stop Pause",
                           "auto, line 8, Stop Pause"};
        QTest::newRow("Pause, Next, Pause")
            << QStringList{"Auto", "tick", "Pause", "Next", "Pause", "tick"}
            << QStringList{"auto, line 6, Stop Pause",        "auto, line 7, Stop Pause",
                           "manual, line 7, Next Stop Pause", "manual, line 8, Next Stop Pause",
                           "auto, line 8, Stop Pause",        "auto, line 7, Stop Pause"};
        QTest::newRow("Pause in a manual run starts the ticks, not a step")
            << QStringList{"Start", "Next", "Pause", "tick"}
            << QStringList{"manual, line 6, Next Stop Pause", "manual, line 7, Next Stop Pause",
                           "auto, line 7, Stop Pause", "auto, line 8, Stop Pause"};
        QTest::newRow("Stop during an automatic run")
            << QStringList{"Auto", "tick", "Stop"}
            << QStringList{"auto, line 6, Stop Pause", "auto, line 7, Stop Pause",
                           "idle, line 0, Start Auto"};
        // A tick can still arrive after the timer has stopped, and it must not play a step or
        // start a run.
        QTest::newRow("no step after Stop")
            << QStringList{"Auto", "Stop", "tick"}
            << QStringList{"auto, line 6, Stop Pause", "idle, line 0, Start Auto",
                           "idle, line 0, Start Auto"};
        QTest::newRow("no step after Pause")
            << QStringList{"Auto", "Pause", "tick"}
            << QStringList{"auto, line 6, Stop Pause", "manual, line 6, Next Stop Pause",
                           "manual, line 6, Next Stop Pause"};
        QTest::newRow("Stop while paused")
            << QStringList{"Auto", "Pause", "Stop", "Auto"}
            << QStringList{"auto, line 6, Stop Pause", "manual, line 6, Next Stop Pause",
                           "idle, line 0, Start Auto", "auto, line 6, Stop Pause"};
        QTest::newRow("Back twice, then at the first step")
            << QStringList{"Start", "Next", "Next", "Back", "Back", "Back", "Next"}
            << QStringList{"manual, line 6, Next Stop Pause", "manual, line 7, Next Stop Pause",
                           "manual, line 8, Next Stop Pause", "manual, line 7, Next Stop Pause",
                           "manual, line 6, Next Stop Pause", "manual, line 6, Next Stop Pause",
                           "manual, line 7, Next Stop Pause"};
        QTest::newRow("Back pauses an automatic run")
            << QStringList{"Auto", "tick", "tick", "Back", "tick", "Next"}
            << QStringList{"auto, line 6, Stop Pause",        "auto, line 7, Stop Pause",
                           "auto, line 8, Stop Pause",        "manual, line 7, Next Stop Pause",
                           "manual, line 7, Next Stop Pause", "manual, line 8, Next Stop Pause"};
        QTest::newRow("Back at an automatic run's first step pauses it")
            << QStringList{"Auto", "Back", "tick", "Pause", "tick"}
            << QStringList{"auto, line 6, Stop Pause", "manual, line 6, Next Stop Pause",
                           "manual, line 6, Next Stop Pause", "auto, line 6, Stop Pause",
                           "auto, line 7, Stop Pause"};
        // A stopped run cannot be reopened by stepping back, even though it had shown two steps.
        QTest::newRow("Back after Stop")
            << QStringList{"Start", "Next", "Stop", "Back"}
            << QStringList{"manual, line 6, Next Stop Pause", "manual, line 7, Next Stop Pause",
                           "idle, line 0, Start Auto", "idle, line 0, Start Auto"};
    }
    void commands()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, states);
        RunDriver run;
        QStringList seen;
        // The state is recorded after each command, so a wrong state in the middle fails the row
        // even if the last one is right.
        for (const QString& command : commands) {
            run.command(command);
            seen << run.runState();
        }
        QCOMPARE(seen, states);
    }

    // Every command in every state: one its button does not allow does nothing, which the
    // keys F5 to F8 rely on.
    void everyCommandInEveryState_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        // The shortest way into each state. Paused and manual expect the same mode and buttons but
        // are reached differently, so both are tried.
        const QStringList idle, manual{"Start"}, automatic{"Auto"}, paused{"Auto", "Pause"};
        QTest::newRow("idle Start") << idle << "Start"
                                    << "manual, line 6, Next Stop Pause";
        QTest::newRow("idle Stop") << idle << "Stop"
                                   << "idle, line 0, Start Auto";
        QTest::newRow("idle Auto") << idle << "Auto"
                                   << "auto, line 6, Stop Pause";
        QTest::newRow("idle Next") << idle << "Next"
                                   << "idle, line 0, Start Auto";
        QTest::newRow("manual Start") << manual << "Start"
                                      << "manual, line 6, Next Stop Pause";
        QTest::newRow("manual Stop") << manual << "Stop"
                                     << "idle, line 0, Start Auto";
        // Auto only starts a run. Making a manual run automatic is left to Pause, so here the mode
        // stays manual.
        QTest::newRow("manual Auto") << manual << "Auto"
                                     << "manual, line 6, Next Stop Pause";
        QTest::newRow("manual Next") << manual << "Next"
                                     << "manual, line 7, Next Stop Pause";
        QTest::newRow("automatic Start") << automatic << "Start"
                                         << "auto, line 6, Stop Pause";
        QTest::newRow("automatic Stop") << automatic << "Stop"
                                        << "idle, line 0, Start Auto";
        QTest::newRow("automatic Auto") << automatic << "Auto"
                                        << "auto, line 6, Stop Pause";
        // Next is refused while the timer paces the run, so the line stays at 6 instead of moving
        // to 7.
        QTest::newRow("automatic Next") << automatic << "Next"
                                        << "auto, line 6, Stop Pause";
        QTest::newRow("paused Start") << paused << "Start"
                                      << "manual, line 6, Next Stop Pause";
        QTest::newRow("paused Stop") << paused << "Stop"
                                     << "idle, line 0, Start Auto";
        // Auto does not resume a paused run either; only a second Pause does.
        QTest::newRow("paused Auto") << paused << "Auto"
                                     << "manual, line 6, Next Stop Pause";
        QTest::newRow("paused Next") << paused << "Next"
                                     << "manual, line 7, Next Stop Pause";
        // Ticks have no button, but they follow the same rule: outside an automatic run they do
        // nothing. A tick within one is covered in commands_data.
        QTest::newRow("idle tick") << idle << "tick"
                                   << "idle, line 0, Start Auto";
        QTest::newRow("manual tick") << manual << "tick"
                                     << "manual, line 6, Next Stop Pause";
        QTest::newRow("idle Pause") << idle << "Pause"
                                    << "idle, line 0, Start Auto";
        QTest::newRow("idle Back") << idle << "Back"
                                   << "idle, line 0, Start Auto";
    }
    void everyCommandInEveryState()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(QString, after);
        RunDriver run;
        // The commands leading to the state are not checked on their own; only the state after the
        // command under test is compared.
        for (const QString& each : before)
            run.command(each);
        run.command(command);
        QCOMPARE(run.runState(), after);
    }

    void automaticRunEndsByItself()
    {
        RunDriver run;
        run.supplyCells({2, 3, 4, 5, 2});
        run.command(QStringLiteral("Auto"));
        // Starts at 1 because Auto itself shows the first step.
        int steps = 1;
        // The bound turns a run that never ends into a failed comparison instead of a hang.
        for (; steps < 100 && run.run.isAutomatic(); ++steps)
            run.command(QStringLiteral("tick"));
        QCOMPARE(steps, 39);
        QCOMPARE(run.runState(), QStringLiteral("idle, line 0, Start Auto"));
        // The end message gets a line break before it and none after, because the screen already
        // held text without a closing break.
        QCOMPARE(run.screen,
                 QStringLiteral("    2    3    4    5    2\r\nМаксимум = 5\r\nПрограмма закончена..."));
    }
};

// Runs with a QCoreApplication only, so these tests need no display; a widget created here would
// abort the program.
QTEST_GUILESS_MAIN(CommandsTest)
#include "tst_commands.moc"
