// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for a window that draws text: the smallest Qt 6 Widgets program
// that shows a window of the same size with one label. Like the real program, it pays
// for fontconfig and a font engine. Start-up and memory are measured against it.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(849, 562);
    (new QLabel(QStringLiteral("?!"), &window))->move(4, 30);
    window.show();
    return QApplication::exec();
}
