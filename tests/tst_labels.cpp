// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignColors.h"
#include "Pixels.h"
#include "widgets/EmbossedLabel.h"
#include "widgets/LabelColors.h"
#include "widgets/Look.h"
#include "widgets/WindowsMetrics.h"

#include <QImage>
#include <QLabel>
#include <QTest>

// Labels as the window draws them: coloured at run time, disabled captions embossed,
// text placed by the font's Windows ascent.
class LabelsTest : public QObject
{
    Q_OBJECT

private:
    // The lowest row that holds ink darker than the label's light background.
    static int lowestInkRow(const QImage& image)
    {
        for (int y = image.height() - 1; y >= 0; --y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 0x80)
                    return y;
            }
        }
        return -1;
    }

    // The smallest rectangle holding every pixel of the colour.
    static QRect extent(const QImage& image, const QColor& color)
    {
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).rgb() == color.rgb())
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

private slots:
    void initTestCase() { setUpLook(); }

    void coloredLabelPaintsItsColors()
    {
        QWidget window;
        auto* label = new QLabel(QStringLiteral("MMMM"), &window);
        label->setFont(tahoma(24, true));
        label->setGeometry(0, 0, 100, 40);
        setBackground(label, Color::yellow);
        setFontColor(label, Color::blue);
        // Grabbed through its parent: a widget's own grab paints its background always.
        const QImage image = window.grab(label->geometry()).toImage();
        QVERIFY(pixelsOf(image, Color::yellow) > 1000);
        QVERIFY(pixelsOf(image, Color::blue) > 50);
    }

    // The highlight copy shows one pixel right of and below the shadow's text.
    void disabledCaptionIsEmbossed()
    {
        EmbossedLabel caption(QStringLiteral("Массив M:"), nullptr);
        caption.setFont(tahoma(19));
        caption.resize(92, 23);
        caption.setEnabled(false);
        const QImage image = caption.grab().toImage();
        QVERIFY(pixelsOf(image, Color::btnShadow()) > 20);
        QVERIFY(pixelsOf(image, Color::btnHighlight()) > 5);
        const QRect shadow = extent(image, Color::btnShadow());
        const QRect highlight = extent(image, Color::btnHighlight());
        QCOMPARE(highlight.right(), shadow.right() + 1);
        QCOMPARE(highlight.bottom(), shadow.bottom() + 1);
    }

    // "E" rests on the baseline, which Windows puts the font's Windows ascent below the
    // top: 24 px for Tahoma at 24 px, where Qt's own ascent is 19 px.
    void textRestsOnTheWindowsBaseline()
    {
        QLabel label(QStringLiteral("E"));
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.resize(40, 33);
        setFontPlacedByWindowsAscent(&label, tahoma(24));
        QCOMPARE(lowestInkRow(label.grab().toImage()), 23);
    }
};

QTEST_MAIN(LabelsTest)
#include "tst_labels.moc"
