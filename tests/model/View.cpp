// SPDX-License-Identifier: GPL-3.0-or-later
#include "View.h"

#include "Expected.h"
#include "platform/Colors.h"
#include "platform/LabelColors.h"
#include "platform/TMemo.h"
#include "platform/TTimer.h"
#include "ui/Unit1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {
QChar fontCode(const QLabel* label)
{
    const QColor colour = fontColor(label);
    if (colour == clBlack)
        return QLatin1Char('k');
    if (colour == clBlue)
        return QLatin1Char('b');
    if (colour == clGreen)
        return QLatin1Char('g');
    if (colour == clMaroon)
        return QLatin1Char('m');
    return QLatin1Char('?');
}
} // namespace

View observe(const TForm1& form)
{
    View view;
    QStringList enabled;
    for (const char* name : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"}) {
        const auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        if (button->isEnabled())
            enabled << button->text();
    }
    view.buttons = enabled.join(QLatin1Char(' '));
    view.timer = form.findChild<TTimer*>(QStringLiteral("Timer1"))->enabled();
    for (int line = 1; line <= 17; ++line) {
        const auto* label = form.findChild<QLabel*>(QStringLiteral("code%1").arg(line));
        if (background(label) == clYellow)
            view.yellowLine = view.yellowLine ? -1 : line;
        view.lineFonts += fontCode(label);
    }
    QStringList cells;
    for (int i = 1; i <= 5; ++i)
        cells << boxCode(form.findChild<QLabel*>(QStringLiteral("m%1").arg(i)));
    view.cells = cells.join(QLatin1Char(' '));
    view.x = boxCode(form.findChild<QLabel*>(QStringLiteral("xx")));
    view.max = boxCode(form.findChild<QLabel*>(QStringLiteral("lMax")));
    view.screen = form.findChild<TMemo*>(QStringLiteral("Memo1"))->text();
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
