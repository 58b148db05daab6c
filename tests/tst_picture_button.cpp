// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixels.h"
#include "widgets/Look.h"
#include "widgets/PictureButton.h"

#include <QImage>
#include <QTest>

// A button with a picture left of its caption: the picture's background colour left
// out, and no picture at all while the button is disabled.
class PictureButtonTest : public QObject
{
    Q_OBJECT

private:
    // The leftmost column right of the picture that holds caption ink.
    static int captionLeft(const QImage& image)
    {
        for (int x = 40; x < image.width() - 3; ++x) {
            for (int y = 3; y < image.height() - 3; ++y) {
                if (image.pixelColor(x, y).lightness() < 0xD0)
                    return x;
            }
        }
        return -1;
    }

private slots:
    void initTestCase() { setUpLook(); }

    void disabledButtonShowsNoPicture()
    {
        PictureButton button(QStringLiteral("Start"), QStringLiteral("start"), nullptr);
        button.resize(81, 43);
        const QRect picture(8, 9, 30, 26);
        const QImage enabled = button.grab().toImage();
        button.setEnabled(false);
        const QImage disabled = button.grab().toImage();
        QVERIFY(pixelsOf(enabled, picture, darkGrey) > 200);
        QCOMPARE(pixelsOf(disabled, picture, [](QColor c) { return c.lightness() < 0xD0; }), 0);
        QCOMPARE(captionLeft(disabled), captionLeft(enabled));
        QVERIFY(captionLeft(enabled) > 0);
    }

    void pictureBackgroundIsTransparent()
    {
        PictureButton button(QStringLiteral("Start"), QStringLiteral("start"), nullptr);
        button.resize(81, 43);
        const QImage enabled = button.grab().toImage();
        QCOMPARE(pixelsOf(enabled, QColor(Qt::magenta)), 0);
    }
};

QTEST_MAIN(PictureButtonTest)
#include "tst_picture_button.moc"
