// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpText.h"

#include <QStringList>
#include <algorithm>

namespace {
// The colours named here are fixed text, so a change to the colours the window draws has to be
// made here too.
const QString whatTheWindowShows =
    QStringLiteral("<h3>Что показывает программа</h3>"
                   "<p>Слева текст программы на Паскале. Она заполняет массив M из пяти ячеек случайными "
                   "числами от 2 до 5, выводит их на экран и находит наибольшее из них.</p>"
                   "<p>Жёлтым выделена строка, которая выполняется сейчас. Синим написаны строки цикла, "
                   "который выполняется. Зелёным написано условие, которое истинно, и оператор, который "
                   "оно выполняет. Бордовым написано условие, которое ложно.</p>"
                   "<p>Справа ячейки массива M с номерами от 1 до 5 и переменные X и MAX. Жёлтый фон "
                   "значит, что в переменную записывается значение, оранжевый значит, что значение "
                   "читается. Пока значение не задано, в ячейке стоят вопросительный и восклицательный "
                   "знаки.</p>"
                   "<p>Под ними экран, на который программа выводит числа и ответ.</p>");

const QString keysHeading = QStringLiteral("<h3>Кнопки и клавиши</h3>"
                                           "<p>Подсказка у каждой кнопки называет её клавиши.</p>");
const QString keysColumns = QStringLiteral("<tr><th>Клавиши</th><th>Кнопка</th><th>Что делает</th></tr>");
const QString keysRow = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>");
// The first marker takes the keys of Copy, the second the sentence from helpClosedBy(), whose full
// stop is supplied here. The exception matches HelpWindow::takeKey, which copies the help's own
// selection instead of passing Copy on.
const QString keysInHelp = QStringLiteral("<p>В окне справки клавиши программы тоже работают, кроме %1, "
                                          "которая копирует выделенный текст справки. %2.</p>");

const QString aboutTheProgram =
    QStringLiteral("<h3>О программе</h3>"
                   "<p>%1, версия %2.</p>"
                   "<p>Учебная программа для уроков информатики. Свободная программа, её можно "
                   "изучать, менять и распространять по лицензии GNU GPL версии 3 или более поздней.</p>"
                   "<p>Исходный текст программы %3</p>");

const QString paceAndZoomNow = QStringLiteral("Сейчас темп %1, размер окна %2 процентов.");

// A command without a button gives an empty string, which leaves its cell in the table blank;
// where two buttons give the same command, the first one's caption is used.
QString captionOf(WindowCommand command, const QList<ButtonCommand>& buttons)
{
    const auto button = std::find_if(buttons.begin(), buttons.end(), [command](const ButtonCommand& each) {
        return each.command == command;
    });
    return button == buttons.end() ? QString() : button->caption;
}
} // namespace

QString helpText(const QList<ButtonCommand>& buttons)
{
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">") + keysColumns;
    // Rows follow the order of keyBindings(). Each value is escaped before it enters the HTML, so
    // a key name or caption with < or & shows as written, and one arg call fills the three markers
    // together.
    for (const KeyBinding& binding : keyBindings())
        table +=
            keysRow.arg(keyNames(binding).toHtmlEscaped(),
                        captionOf(binding.command, buttons).toHtmlEscaped(), binding.does.toHtmlEscaped());
    table += QStringLiteral("</table>");
    // QStringLiteral takes only string literals, so the three ARRAYMAX macros must expand to
    // quoted strings.
    return whatTheWindowShows + keysHeading + table +
           keysInHelp.arg(keyNames(keyBinding(WindowCommand::Copy)), helpClosedBy()) +
           aboutTheProgram.arg(QStringLiteral(ARRAYMAX_DISPLAY_NAME), QStringLiteral(ARRAYMAX_VERSION),
                               QStringLiteral(ARRAYMAX_HOMEPAGE));
}

QString helpClosedBy()
{
    // Has no final full stop, because both the help text and the announcement made on opening add
    // their own.
    return QStringLiteral("Escape или %1 закрывают справку").arg(keyNames(keyBinding(WindowCommand::Help)));
}

QString helpNow(const QString& pacePerStep, int zoomPercent)
{
    // The pace fills %1 first, then the zoom takes the lowest marker left: a zoom of 125 ends the
    // sentence with "125 процентов." A pace that itself held a marker such as %1 would receive the
    // zoom instead.
    return paceAndZoomNow.arg(pacePerStep).arg(zoomPercent);
}
