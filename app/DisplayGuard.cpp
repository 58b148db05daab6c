// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayGuard.h"

#include "Echoed.h"
#include "TextOutput.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdlib>
#include <utility>

namespace {
// Queues Qt's messages for as long as a DisplayGuard exists. The constructor installs holdOrExit,
// which appends each message that is not fatal; the destructor puts the previous handler back and
// replays the queue in order. A fatal message ends the process inside the handler, with a line
// built from the display variables and the queued warnings. Qt takes a plain function as handler,
// so the queue and the previous handler are shared file-level state, which allows for one guard at
// a time.
struct HeldMessage
{
    QtMsgType type;
    // Only the pointers of the context are kept, so the strings behind them must live until the
    // destructor replays the message.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

constexpr const char* programName = "arraymax";
// The longest the failure line gets, its ellipsis included, whatever Qt's reason repeats
// of what was typed.
constexpr qsizetype longestLine = 200;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
QString commandLineDisplay;
QString commandLinePlatform;

// An option of Qt's as the command line gave it, e.g. "-display :1".
QString fromCommandLine(const char* option, const QString& value)
{
    return QStringLiteral("-%1 %2").arg(QLatin1String(option), echoed(value));
}

// A variable as the environment gives it, e.g. "DISPLAY=:0"; empty when it gives none.
QString fromEnvironment(const char* variable)
{
    if (qEnvironmentVariableIsEmpty(variable))
        return {};
    return QStringLiteral("%1=%2").arg(QLatin1String(variable), echoed(qEnvironmentVariable(variable)));
}

// The displays tried and the platform asked for, the command line's before the
// environment's, e.g. "DISPLAY=:0, -platform xcb"; empty when nothing names either.
QString tried()
{
    QStringList named;
    if (commandLineDisplay.isEmpty())
        named << fromEnvironment("WAYLAND_DISPLAY") << fromEnvironment("DISPLAY");
    else
        named << fromCommandLine("display", commandLineDisplay);
    named << (commandLinePlatform.isEmpty() ? fromEnvironment("QT_QPA_PLATFORM")
                                            : fromCommandLine("platform", commandLinePlatform));
    named.removeAll(QString());
    return named.join(QStringLiteral(", "));
}

// Qt's own account of the failure: the warnings it gave on the way, else its last word.
QString qtReason(const QString& fatalText)
{
    QStringList reasons;
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        // Debug and info messages do not explain a failure. simplified() turns line breaks into
        // spaces, which keeps the report on one line.
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            reasons << message.text.simplified();
    }
    return reasons.isEmpty() ? fatalText.section(QLatin1Char('\n'), 0, 0).simplified()
                             : reasons.join(QStringLiteral("; "));
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString named = tried();
        const QString line =
            named.isEmpty()
                ? QStringLiteral("%1: no graphical display could be opened. Start the program in a graphical "
                                 "session (DISPLAY or WAYLAND_DISPLAY must name a running display).")
                      .arg(QLatin1String(programName))
                : QStringLiteral("%1: the graphical display (%2) could not be used: %3")
                      .arg(QLatin1String(programName), named, qtReason(text));
        printMistake(echoed(line, longestLine - 1) + QLatin1Char('\n'));
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, context.file, context.line, context.function, context.category, text});
}
} // namespace

DisplayGuard::DisplayGuard(const QString& display, const QString& platform)
{
    commandLineDisplay = display;
    commandLinePlatform = platform;
    previousHandler = qInstallMessageHandler(holdOrExit);
}

DisplayGuard::~DisplayGuard()
{
    // Must come before the replay: with holdOrExit still installed, each message would be appended
    // again to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}
