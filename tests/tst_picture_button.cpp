// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixels.h"
#include "widgets/Look.h"
#include "widgets/PictureButton.h"

#include <QImage>
#include <algorithm>
#include <QTest>

// A button with a picture left of its caption: the picture's background colour left
// out, and no picture at all while the button is disabled.
class PictureButtonTest : public QObject
{
    Q_OBJECT

private:
    // The leftmost column right of the picture that holds caption ink: ink darker than
    // halfway between the background and the caption's darkest pixel, so that a lighter
    // (disabled) caption's antialiased edge counts where a darker one's does.
    static int captionLeft(const QImage& image)
    {
        const QRect caption(38, 3, image.width() - 41, image.height() - 6);
        int darkest = 255;
        for (int x = caption.left(); x <= caption.right(); ++x) {
            for (int y = caption.top(); y <= caption.bottom(); ++y)
                darkest = std::min(darkest, image.pixelColor(x, y).lightness());
        }
        const int half = (darkest + image.pixelColor(caption.topRight()).lightness()) / 2;
        for (int x = caption.left(); x <= caption.right(); ++x) {
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                if (image.pixelColor(x, y).lightness() < half)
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
