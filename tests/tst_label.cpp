/*
 * Paints the same caption with QLabel and with TLabel, grabs both widgets into images and counts
 * the pixels that differ. The data rows supply caption, alignment and font, while size and colours
 * are fixed for both classes. A second test keeps one TLabel alive and grabs it after each change,
 * expecting a picture clearly unlike the one before.
 */
#include "platform/LabelColors.h"
#include "platform/Look.h"
#include "platform/TLabel.h"

#include <QTest>

// The label that keeps its text layout draws what a QLabel draws, and follows changes
// of caption, font and colour.
class LabelTest : public QObject
{
    Q_OBJECT

private:
    // A template, so both label classes go through the same calls in the same order and a
    // difference in the image comes from the class.
    template <typename Label> static QImage drawn(const QString& caption, int alignment, const QFont& font)
    {
        Label label(caption, nullptr);
        label.resize(370, 81);
        label.setAlignment(Qt::Alignment(alignment));
        label.setFont(font);
        setBackground(&label, QColor(0xFF, 0xFF, 0x00));
        setFontColor(&label, QColor(0x80, 0x00, 0x00));
        return label.grab().toImage();
    }

    // Walks the size of a and reads b at the same coordinates, so b must be at least as large.
    static int differingPixels(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        }
        return count;
    }

private slots:
    void initTestCase() { setUpLook(); }

    void drawsAsQLabelDoes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QFont>("font");
        QTest::newRow("listing line")
            << "  writeln('Максимум = ', max);" << int(Qt::AlignLeft | Qt::AlignTop) << tahoma(24, true);
        QTest::newRow("value box") << "?!" << int(Qt::AlignHCenter | Qt::AlignTop) << tahoma(64);
        QTest::newRow("digit") << "5" << int(Qt::AlignHCenter | Qt::AlignTop) << tahoma(64);
    }
    void drawsAsQLabelDoes()
    {
        QFETCH(QString, caption);
        QFETCH(int, alignment);
        QFETCH(QFont, font);
        const QImage expected = drawn<QLabel>(caption, alignment, font);
        const QImage actual = drawn<TLabel>(caption, alignment, font);
        QCOMPARE(actual.size(), expected.size());
        // Up to 20 of the 370 x 81 = 29970 pixels may differ.
        QVERIFY2(differingPixels(actual, expected) <= 20,
                 qPrintable(QString::number(differingPixels(actual, expected))));
    }

    void followsChanges()
    {
        TLabel label(QStringLiteral("?!"), nullptr);
        label.resize(81, 81);
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label.setFont(tahoma(64));
        // Grabbing before each change makes the label paint its old state first, so a layout
        // wrongly kept would leave too few pixels different.
        const QImage unknown = label.grab().toImage();
        label.setText(QStringLiteral("4"));
        const QImage four = label.grab().toImage();
        QVERIFY(differingPixels(unknown, four) > 100);
        setFontColor(&label, QColor(0x00, 0x00, 0xFF));
        const QImage blue = label.grab().toImage();
        QVERIFY(differingPixels(four, blue) > 100);
        label.setFont(tahoma(24));
        QVERIFY(differingPixels(blue, label.grab().toImage()) > 100);
    }
};

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
