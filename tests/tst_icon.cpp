// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QTest>

// Every size of the application icon shows the same monitor as the 48 px image:
// each is compared with the 48 px image brought to its size (or brought to 48 px).
class IconTest : public QObject
{
    Q_OBJECT

private:
    static QImage icon(int size)
    {
        return QImage(QStringLiteral(ARRAYMAX_RESOURCES "/monitor-%1.png").arg(size), "PNG")
            .convertToFormat(QImage::Format_ARGB32);
    }

    // Mean difference of two equally sized images laid on white, 0 to 255 a channel.
    static double meanDifference(const QImage& a, const QImage& b)
    {
        const auto onWhite = [](QRgb pixel, int channel) {
            const double alpha = qAlpha(pixel) / 255.0;
            return channel * alpha + 255 * (1 - alpha);
        };
        double total = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                total += std::abs(onWhite(p, qRed(p)) - onWhite(q, qRed(q))) +
                         std::abs(onWhite(p, qGreen(p)) - onWhite(q, qGreen(q))) +
                         std::abs(onWhite(p, qBlue(p)) - onWhite(q, qBlue(q)));
            }
        }
        return total / (3.0 * a.width() * a.height());
    }

private slots:
    void everySizeShowsTheMonitor_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }
    void everySizeShowsTheMonitor()
    {
        QFETCH(int, size);
        constexpr int reference = 48;
        const QImage image = icon(size);
        QCOMPARE(image.size(), QSize(size, size));
        const QImage model = icon(reference);
        // A drawing scaled wrongly differs by about 70; sound sizes by 3 to 10.
        const double difference =
            size < reference ? meanDifference(image, model.scaled(size, size, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation))
                             : meanDifference(image.scaled(reference, reference, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation),
                                              model);
        QVERIFY2(difference < 20, qPrintable(QString::number(difference)));
    }
};

QTEST_APPLESS_MAIN(IconTest)
#include "tst_icon.moc"
