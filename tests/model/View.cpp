// SPDX-License-Identifier: GPL-3.0-or-later
#include "View.h"

#include "Shown.h"
#include "widgets/OutputScreen.h"
#include "widgets/StepTimer.h"
#include "window/MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {
QChar fontCode(const QLabel* label)
{
    const QColor color = fontColor(label);
    if (color == Color::black)
        return QLatin1Char('k');
    if (color == Color::blue)
        return QLatin1Char('b');
    if (color == Color::green)
        return QLatin1Char('g');
    if (color == Color::maroon)
        return QLatin1Char('m');
    return QLatin1Char('?');
}
} // namespace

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
    view.yellowLine = yellowLine(window);
    for (int line = 1; line <= 17; ++line)
        view.lineFonts += fontCode(window.findChild<QLabel*>(QStringLiteral("code%1").arg(line)));
    QStringList cells;
    for (int i = 1; i <= 5; ++i)
        cells << boxCode(window.findChild<QLabel*>(QStringLiteral("m%1").arg(i)));
    view.cells = cells.join(QLatin1Char(' '));
    view.x = boxCode(window.findChild<QLabel*>(QStringLiteral("xx")));
    view.max = boxCode(window.findChild<QLabel*>(QStringLiteral("lMax")));
    view.screen = window.findChild<OutputScreen*>(QStringLiteral("Memo1"))->text();
    view.clipboard = QGuiApplication::clipboard()->text();
    return view;
}

QString View::describe() const
{
    QString shownScreen = screen;
    shownScreen.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    QString shownClipboard = clipboard.left(20);
    shownClipboard.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    return QStringLiteral(
               "buttons [%1] timer %2 line %3 fonts %4 cells %5 X %6 MAX %7 screen \"%8\" clipboard \"%9\"")
        .arg(buttons, timer ? QStringLiteral("on") : QStringLiteral("off"), QString::number(yellowLine),
             lineFonts, cells, x, max, shownScreen, shownClipboard);
}
