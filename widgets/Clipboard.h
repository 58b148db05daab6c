// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QObject;

// Puts text on the clipboard as its only content. Once this program owns the clipboard,
// `copied` is called; when the display would not let it, `refused`: either at once or after
// one more try, while `context` lives; the event loop runs on in between.
void putOnClipboard(const QString& text, QObject* context, const std::function<void()>& copied,
                    const std::function<void()>& refused);
