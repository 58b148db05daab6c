// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pixels.h"
#include "widgets/ImageButton.h"
#include "widgets/Look.h"

#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cstdlib>

// A button with an image left of its caption: the image's background colour left
// out, and no image at all while the button is disabled.
class ImageButtonTest : public QObject
{
    Q_OBJECT

private:
    // The leftmost column right of the image that holds caption ink: ink darker than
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

    // A drawing from the resources at `size` pixels, its background colour (the bottom-left
    // pixel's) left out.
    static QImage drawingAt(const QString& file, int size)
    {
        QImageReader reader(QStringLiteral(ARRAYMAX_RESOURCES "/%1").arg(file), "BMP");
        QImage drawing = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb background = drawing.pixel(0, drawing.height() - 1);
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                if (drawing.pixel(x, y) == background)
                    drawing.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
        return drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The sum of the channels' differences, pixel by pixel.
    static qint64 difference(const QImage& a, const QImage& b)
    {
        const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        qint64 sum = 0;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                const QRgb p = first.pixel(x, y);
                const QRgb q = second.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                       std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            }
        }
        return sum;
    }

private slots:
    void initTestCase() { setUpLook(); }

    // An enlarged image is drawn from the nearer drawing: the 24 px one up to 125%, the
    // double-size one from 150%, so that it stays sharp.
    void enlargedImageFromTheNearerDrawing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fromDouble");
        QTest::newRow("125%, 30 px") << 30 << false;
        QTest::newRow("150%, 36 px") << 36 << true;
        QTest::newRow("175%, 42 px") << 42 << true;
    }
    void enlargedImageFromTheNearerDrawing()
    {
        QFETCH(int, size);
        QFETCH(bool, fromDouble);
        ImageButton button(QStringLiteral("Next"), QStringLiteral("next"), nullptr);
        button.setImageSize(size);
        const QImage shown = button.icon().pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(shown.size(), QSize(size, size));
        const qint64 fromSingle = difference(shown, drawingAt(QStringLiteral("next.bmp"), size));
        const qint64 fromDoubleSize = difference(shown, drawingAt(QStringLiteral("next@2x.bmp"), size));
        QVERIFY2((fromDoubleSize < fromSingle) == fromDouble,
                 qPrintable(QStringLiteral("%1 from the 24 px drawing, %2 from the double-size one")
                                .arg(fromSingle)
                                .arg(fromDoubleSize)));
    }

    void disabledButtonShowsNoImage()
    {
        ImageButton button(QStringLiteral("Start"), QStringLiteral("start"), nullptr);
        button.resize(81, 43);
        const QRect imageArea(8, 9, 30, 26);
        const QImage enabled = button.grab().toImage();
        button.setEnabled(false);
        const QImage disabled = button.grab().toImage();
        QVERIFY(pixelsOf(enabled, imageArea, darkGrey) > 200);
        QCOMPARE(pixelsOf(disabled, imageArea, [](QColor c) { return c.lightness() < 0xD0; }), 0);
        QCOMPARE(captionLeft(disabled), captionLeft(enabled));
        QVERIFY(captionLeft(enabled) > 0);
    }

    void imageBackgroundIsTransparent()
    {
        ImageButton button(QStringLiteral("Start"), QStringLiteral("start"), nullptr);
        button.resize(81, 43);
        const QImage enabled = button.grab().toImage();
        QCOMPARE(pixelsOf(enabled, QColor(Qt::magenta)), 0);
    }
};

QTEST_MAIN(ImageButtonTest)
#include "tst_image_button.moc"
