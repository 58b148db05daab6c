// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "DialogFrame.h"
#include "DisplayGuard.h"
#include "run/Random.h"
#include "widgets/ImageFile.h"
#include "widgets/Look.h"
#include "widgets/QtInRussian.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <optional>

namespace {
// Without a session bus, Qt's accessibility bridge has D-Bus autolaunch one, starting a
// bus daemon for the display. A desktop session always provides its bus, which screen
// readers use; elsewhere the program talks to nothing but the display server.
void leaveSessionBusAlone()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(
            QPixmap::fromImage(readImage(QStringLiteral(":/icons/monitor-%1.png").arg(size), "PNG")));
    return icon;
}

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The command line is read by an application that needs no display, so that --help,
// --version and mistakes are answered anywhere. What Qt says as it starts (Qt 6.8 warns
// of a C locale) would stand before the answer or the one line of a mistake.
// The help and the mistakes are told in Russian under a Russian locale, with Qt's own
// words for its parser, and in English under any other.
std::variant<StartOptions, int> readCommandLineWithoutDisplay(int argc, char* argv[])
{
    const QtMessageHandler previousHandler = qInstallMessageHandler(ignoreMessage);
    QCoreApplication commandLine(argc, argv);
    qInstallMessageHandler(previousHandler);
    QCoreApplication::setApplicationVersion(QStringLiteral(ARRAYMAX_VERSION));
    QTranslator russian;
    const bool inRussian = QLocale::system().language() == QLocale::Russian &&
                           russian.load(QStringLiteral(":/i18n/arraymax_ru.qm"));
    if (inRussian) {
        QCoreApplication::installTranslator(&russian);
        sayQtsWordsInRussian();
    }
    return readCommandLine(QCoreApplication::arguments(),
                           inRussian ? KeyLanguage::Russian : KeyLanguage::English);
}
} // namespace

int main(int argc, char* argv[])
{
    const std::variant<StartOptions, int> options = readCommandLineWithoutDisplay(argc, argv);
    if (const int* exitStatus = std::get_if<int>(&options))
        return *exitStatus;
    const StartOptions& asked = std::get<StartOptions>(options);
    leaveSessionBusAlone();
    std::optional<DisplayGuard> guard{std::in_place, asked.display, asked.platform};
    QApplication application(argc, argv);
    guard.reset();
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(ARRAYMAX_APP_ID));
    setUpLook();
    sayQtsWordsInRussian();
    MainWindow window(clockSeededRandom(), asked.pace, asked.values);
#ifdef Q_OS_WIN
    useDialogFrame(window);
#endif
    window.startZoomed(asked.zoomPercent);
    window.show();
    return QApplication::exec();
}
