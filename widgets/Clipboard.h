// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QObject;

// What goes on the clipboard: a text, and the same as an HTML document where there is one.
struct ClipboardContent
{
    QString text;
    QString html;
};

// What the window says when the display would not let it use the clipboard.
inline const QString clipboardRefused = QStringLiteral("Out of system resources.");

// Puts the content on the clipboard as its only content. Once this program owns the clipboard,
// `copied` is called; when the display would not let it, `refused`: either at once or after
// one more try, while `context` lives; the event loop runs on in between.
void putOnClipboard(const ClipboardContent& content, QObject* context, const std::function<void()>& copied,
                    const std::function<void()>& refused);
