// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayGuard.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
struct HeldMessage
{
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

constexpr const char* programName = "arraymax";
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s: no graphical display could be opened. Start the program in a graphical "
                     "session (DISPLAY or WAYLAND_DISPLAY must name a running display).\n",
                     programName);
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
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}
