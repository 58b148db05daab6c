// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the X screen, or a rectangle of it, as a PNG: screengrab FILE.png [X Y WIDTH HEIGHT].
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: screengrab FILE.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    const QStringList args = QGuiApplication::arguments();
    const bool whole = argc == 2;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, whole ? 0 : args[2].toInt(), whole ? 0 : args[3].toInt(), whole ? -1 : args[4].toInt(),
        whole ? -1 : args[5].toInt());
    return shot.save(args[1]) ? 0 : 1;
}
