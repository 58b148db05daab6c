// SPDX-License-Identifier: GPL-3.0-or-later
#include "View.h"

#include "Shown.h"
#include "widgets/OutputScreen.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

// Takes a snapshot of the window and the clipboard that can be compared with the model's view, and
// prints such a snapshot on one line. The captions are joined in the order of the name list, which
// has to match the order WindowModel::view writes them in, as they are compared as one string.
View observe(const MainWindow& window)
{
    View view;
    QStringList enabled;
    for (const char* name : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"}) {
        const auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        if (button->isEnabled())
            enabled << button->text();
    }
    view.buttons = enabled.join(QLatin1Char(' '));
    view.timer = window.findChild<StepTimer*>(QStringLiteral("Timer1"))->enabled();
    view.picture = pictureText(window);
    view.screen = window.findChild<OutputScreen*>(QStringLiteral("Memo1"))->text();
    view.clipboard = QGuiApplication::clipboard()->text();
    return view;
}

QString View::describe() const
{
    QString shownScreen = screen;
    shownScreen.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    // Cut before escaping, so 20 counts the clipboard's own characters. Equality still uses the
    // whole text, so two differing views can print alike here.
    QString shownClipboard = clipboard.left(20);
    shownClipboard.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    return QStringLiteral("buttons [%1] timer %2 %3; screen \"%4\" clipboard \"%5\"")
        .arg(buttons, timer ? QStringLiteral("on") : QStringLiteral("off"), picture.text(), shownScreen,
             shownClipboard);
}
