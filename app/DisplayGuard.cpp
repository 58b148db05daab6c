// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayGuard.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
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
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// The displays the environment names, e.g. "DISPLAY=:0"; empty when it names none.
QString namedDisplays()
{
    QStringList named;
    // Both can be set, giving "WAYLAND_DISPLAY=wayland-0, DISPLAY=:0".
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            named << QStringLiteral("%1=%2").arg(QLatin1String(variable), qEnvironmentVariable(variable));
    }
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
        const QString displays = namedDisplays();
        if (displays.isEmpty())
            std::fprintf(stderr,
                         "%s: no graphical display could be opened. Start the program in a graphical "
                         "session (DISPLAY or WAYLAND_DISPLAY must name a running display).\n",
                         programName);
        else
            std::fprintf(stderr, "%s: the graphical display (%s) could not be used: %s\n", programName,
                         qPrintable(displays), qPrintable(qtReason(text)));
        // Qt aborts once the handler returns from a fatal message, so this must not return. _Exit
        // also skips static destructors and exit handlers.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, context.file, context.line, context.function, context.category, text});
}
} // namespace

DisplayGuard::DisplayGuard()
{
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
