// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/Picture.h"

#include <QStringList>

// The output screen's text after the writes, by the screen's rules: lines separated by
// CR LF, an empty last line not counted.
inline QString afterWrites(QString text, const QList<ScreenWrite>& writes)
{
    const QString lineBreak = QStringLiteral("\r\n");
    for (const ScreenWrite& write : writes) {
        switch (write.kind) {
        case ScreenWrite::Clear:
            text.clear();
            break;
        case ScreenWrite::AppendToLastLine:
            if (text.isEmpty()) {
                text = write.text;
            } else {
                QStringList lines = text.split(lineBreak);
                lines[lines.last().isEmpty() ? lines.size() - 2 : lines.size() - 1] += write.text;
                text = lines.join(lineBreak);
            }
            break;
        case ScreenWrite::AddLine:
            text +=
                text.isEmpty() || text.endsWith(lineBreak) ? write.text + lineBreak : lineBreak + write.text;
            break;
        }
    }
    return text;
}
