// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/Random.h"

#include <QDateTime>
#include <QMap>
#include <QTest>

// The program's random numbers, with no window: what line 8's random(4)+2 draws, and the
// seeding of a launch's generator from a clock fine enough that launches in the same
// second, a class starting the program at once, draw independently.
class RandomTest : public QObject
{
    Q_OBJECT

private:
    static QList<int> cellValues(const RandomDraw& random, int count)
    {
        QList<int> drawn;
        for (int i = 0; i < count; ++i)
            drawn << random(4) + 2;
        return drawn;
    }

    static QString joined(const QList<int>& values)
    {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(' '));
    }

private slots:
    // Every value from 2 to 5, and each with an equal chance: of 10000 draws each value
    // comes up 2500 times give or take 43 (one standard deviation); 300 either way is
    // about seven.
    void drawsTwoToFive()
    {
        const RandomDraw random = clockSeededRandom();
        QMap<int, int> counts;
        for (int value : cellValues(random, 10000))
            ++counts[value];
        qInfo("of 10000 draws: 2 %d, 3 %d, 4 %d, 5 %d times", counts.value(2), counts.value(3),
              counts.value(4), counts.value(5));
        QCOMPARE(counts.keys(), (QList<int>{2, 3, 4, 5}));
        for (int count : counts)
            QVERIFY2(count > 2200 && count < 2800, qPrintable(QString::number(count)));
    }

    // Two generators made in the same second of the clock, as by two launches at once,
    // draw different values: 20 draws alike by chance would come once in 4^20.
    void launchesInOneSecondDrawApart()
    {
        qint64 before = 0, after = 1;
        QList<int> first, second;
        // Made again when a second's end came between them.
        for (int attempt = 0; attempt < 3 && before != after; ++attempt) {
            before = QDateTime::currentSecsSinceEpoch();
            const RandomDraw one = clockSeededRandom();
            const RandomDraw other = clockSeededRandom();
            after = QDateTime::currentSecsSinceEpoch();
            first = cellValues(one, 20);
            second = cellValues(other, 20);
        }
        QCOMPARE(before, after);
        qInfo("first launch draws %s", qPrintable(joined(first)));
        qInfo("second launch draws %s", qPrintable(joined(second)));
        QVERIFY(first != second);
    }
};

QTEST_GUILESS_MAIN(RandomTest)
#include "tst_random.moc"
