// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <chrono>
#include <memory>

namespace {
// How long a lost claim waits to hear of the claim that beat it. That news is already on
// its way when the claim is lost: the display sent it before answering who owns the clipboard.
constexpr std::chrono::milliseconds otherClaimWait{250};

// Claims the clipboard for the content; true when this program owns it afterwards. Qt's own
// record (QClipboard::ownsClipboard) says yes even when X11 ignored the claim, but the
// clipboard hands back the very data it was given only while the display says it is ours.
bool claim(QClipboard* clipboard, const ClipboardContent& content)
{
    auto* data = new QMimeData;
    data->setText(content.text);
    if (!content.html.isEmpty())
        data->setHtml(content.html);
    clipboard->setMimeData(data);
    return clipboard->mimeData() == data;
}
} // namespace

void putOnClipboard(const ClipboardContent& content, QObject* context, const std::function<void()>& copied,
                    const std::function<void()>& refused)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (claim(clipboard, content))
        return copied();
    // On X11 Qt dates the claim with the last event it has handled, the key press that asked
    // for the copy. Another program that took the clipboard after that press but before the
    // claim reached the display holds a newer claim, and the display ignores the older one.
    // Once Qt has seen the other claim, its date is no longer older, and a second claim wins.
    // The wait is a timer, not a nested event loop, so no tick or key is handled inside it.
    auto* wait = new QTimer(context);
    wait->setSingleShot(true);
    // Whichever comes first, the news or the end of the wait, claims again; the claim
    // itself tells of a change too.
    const auto claimed = std::make_shared<bool>(false);
    const auto claimAgain = [wait, claimed, clipboard, content, copied, refused] {
        if (*claimed)
            return;
        *claimed = true;
        wait->stop();
        wait->deleteLater();
        claim(clipboard, content) ? copied() : refused();
    };
    QObject::connect(wait, &QTimer::timeout, wait, claimAgain);
    QObject::connect(clipboard, &QClipboard::changed, wait, [claimAgain](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            claimAgain();
    });
    wait->start(otherClaimWait);
}
