// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImageFile.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// The program's own look, whatever the desktop's, and images read by their named format.
class LookTest : public QObject
{
    Q_OBJECT

private slots:
    // A dark desktop scheme gives way to the light one the window is drawn for.
    void lightPaletteReplacesTheDesktops()
    {
        QPalette dark(QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::ToolTipBase, QColor(0x30, 0x30, 0x30));
        QApplication::setPalette(dark);
        setUpLook();
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Button), QColor(0xEF, 0xEF, 0xEF));
        QCOMPARE(palette.color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xDC));
        QCOMPARE(palette.color(QPalette::WindowText), QColor(Qt::black));
    }

    // Qt reads an image of a named built-in format itself; guessing the format would
    // load the image plugins (gif, ico, jpeg, ...) to ask each of them.
    void imageIsReadWithNoPluginLoaded()
    {
        QCOMPARE(readImage(QStringLiteral(ARRAYMAX_RESOURCES "/start.bmp"), "BMP").size(), QSize(24, 24));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("imageformats/"));
    }
};

QTEST_MAIN(LookTest)
#include "tst_look.moc"
