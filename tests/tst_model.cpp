// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelCheck.h"
#include "widgets/Look.h"

#include <QTest>

// Random sequences of clicks, keys and ticks, the window compared with a reference
// model of what it should show after every event.
class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void randomSequencesAgreeWithTheModel_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 30; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomSequencesAgreeWithTheModel()
    {
        QFETCH(quint32, seed);
        const Sequence sequence = randomSequence(seed, 200);
        if (const auto disagreement = check(sequence)) {
            Sequence shortest = shortestDisagreeing(sequence);
            auto shown = check(shortest);
            // A disagreement that does not come again is reported as first seen.
            if (!shown) {
                shortest = sequence;
                shortest.events.resize(disagreement->event + 1);
                shown = disagreement;
            }
            QFAIL(qPrintable(
                QStringLiteral("seed %1 disagrees after: %2\n  expected %3\n  actual   %4")
                    .arg(seed)
                    .arg(describe(shortest), shown->expected.describe(), shown->actual.describe())));
        }
    }
};

QTEST_MAIN(ModelTest)
#include "tst_model.moc"
