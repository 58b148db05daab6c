// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonWords.h"

#include <QStringList>

namespace {
// An empty detail adds no comma.
QString does(const KeyBinding& binding, const QString& detail)
{
    return detail.isEmpty() ? binding.does : binding.does + QStringLiteral(", ") + detail;
}
} // namespace

QString buttonToolTip(const QList<WindowCommand>& commands, const QString& detail)
{
    QStringList lines;
    for (WindowCommand command : commands) {
        const KeyBinding& binding = keyBinding(command);
        // The list is empty only for the first command, so the detail goes on the first line
        // alone: two commands with detail "d" give "does, d (keys)", then "does (keys)". Both
        // values go in with one arg call, so a percent marker inside the first is not filled by
        // the second.
        lines << QStringLiteral("%1 (%2)").arg(does(binding, lines.isEmpty() ? detail : QString()),
                                               keyNames(binding));
    }
    return lines.join(QLatin1Char('\n'));
}

QString buttonDescription(const QList<WindowCommand>& commands, const QString& detail)
{
    QStringList sentences;
    for (WindowCommand command : commands) {
        const KeyBinding& binding = keyBinding(command);
        // Only the first sentence has the word for "key" before its keys.
        const QString keys =
            sentences.isEmpty() ? QStringLiteral("клавиша ") + keyNames(binding) : keyNames(binding);
        sentences << QStringLiteral("%1, %2.").arg(does(binding, sentences.isEmpty() ? detail : QString()),
                                                   keys);
    }
    return sentences.join(QLatin1Char(' '));
}
