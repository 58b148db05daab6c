// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A sentence for screen readers, shown to them as a notification in a status bar and to no
// one else: it draws nothing and takes neither the focus nor clicks. Debian12: Orca 43
// speaks a notification that is shown whatever has the focus, which Qt 6.4's
// announcements cannot make it do, and leaves out the notification's role word (about 1 s
// of speech, in the English of Qt's own name for it) for one in a status bar.
class Notification : public QWidget
{
    Q_OBJECT

public:
    explicit Notification(QWidget* window);

    // Shows the notification anew with `sentence` as its name.
    void notify(const QString& sentence);

private:
    QWidget* sentenceShown;
};
