#include "platform/Look.h"
#include "platform/Random.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>

namespace {
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/monitor-%1.png").arg(size), QSize(size, size));
    return icon;
}
} // namespace

int main(int argc, char* argv[])
{
    Randomize();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    setUpLook();
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
