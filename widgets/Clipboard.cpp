// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <chrono>

namespace {
// How long a lost claim waits to hear of the claim that beat it. That news is already on
// its way when the claim is lost: the display sent it before answering who owns the clipboard.
constexpr std::chrono::milliseconds otherClaimWait{250};

// Claims the clipboard for the text; true when this program owns it afterwards. Qt's own
// record (QClipboard::ownsClipboard) says yes even when X11 ignored the claim, but the
// clipboard hands back the very data it was given only while the display says it is ours.
bool claim(QClipboard* clipboard, const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data);
    return clipboard->mimeData() == data;
}

// Lets the clipboard take in a change that another program made, and nothing the user does.
void waitForOtherClaim(QClipboard* clipboard)
{
    QEventLoop loop;
    QObject::connect(clipboard, &QClipboard::changed, &loop, [&loop](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            loop.quit();
    });
    QTimer::singleShot(otherClaimWait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

bool putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (claim(clipboard, text))
        return true;
    // On X11 Qt dates the claim with the last event it has handled, the key press that asked
    // for the copy. Another program that took the clipboard after that press but before the
    // claim reached the display holds a newer claim, and the display ignores the older one.
    // Once Qt has seen the other claim, its date is no longer older, and a second claim wins.
    waitForOtherClaim(clipboard);
    return claim(clipboard, text);
}
