// SPDX-License-Identifier: GPL-3.0-or-later
#include "Echoed.h"

// Works through the text one UTF-16 unit at a time, adding each as itself or as an escape: 0x1B
// becomes "\x1b".
QString echoed(const QString& text, qsizetype length)
{
    QString shown;
    for (const QChar character : text) {
        const QChar::Category category = character.category();
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format;
        const QString piece = !hidden ? QString(character)
                              : character.unicode() < 0x100
                                  ? QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'))
                                  : QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        // Checking before adding keeps an escape from being split. The ellipsis comes on top of
        // `length`, so 40 can give 41.
        if (shown.size() + piece.size() > length)
            return shown + QStringLiteral("…");
        shown += piece;
    }
    return shown;
}
