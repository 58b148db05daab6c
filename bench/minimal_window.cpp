// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor: the smallest Qt 6 Widgets program that shows a window of the
// same size. Start-up and memory of the real program are measured against it.
// With --text it also shows one line of text, the floor of any window that draws text
// (it pays for fontconfig and a font engine as the real program does).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(849, 562);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("program lab1;"), &window))->move(4, 4);
    window.show();
    return QApplication::exec();
}
