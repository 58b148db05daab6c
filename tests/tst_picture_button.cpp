// SPDX-License-Identifier: GPL-3.0-or-later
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
    static bool darkGrey(QColor colour)
    {
        return colour.red() == colour.green() && colour.green() == colour.blue() && colour.red() < 0x80;
    }

    static int count(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted)
    {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += wanted(image.pixelColor(x, y));
        }
        return found;
    }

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
        QVERIFY(count(enabled, picture, darkGrey) > 200);
        QCOMPARE(count(disabled, picture, [](QColor c) { return c.lightness() < 0xD0; }), 0);
        QCOMPARE(captionLeft(disabled), captionLeft(enabled));
        QVERIFY(captionLeft(enabled) > 0);
    }

    void pictureBackgroundIsTransparent()
    {
        PictureButton button(QStringLiteral("Start"), QStringLiteral("start"), nullptr);
        button.resize(81, 43);
        const QImage enabled = button.grab().toImage();
        QCOMPARE(
            count(enabled, enabled.rect(), [](QColor c) { return c.rgb() == QColor(Qt::magenta).rgb(); }), 0);
    }
};

QTEST_MAIN(PictureButtonTest)
#include "tst_picture_button.moc"
