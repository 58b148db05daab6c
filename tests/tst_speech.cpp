// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunDriver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>

// What a pupil hears of a run, timed as Orca's default voice says it: espeak-ng's Russian
// voice at 175 words a minute, each sentence as long as the sound espeak-ng makes of it.
// Every sentence the run can say is short; in an automatic run, where Orca queues each
// sentence behind the one before, the speech keeps up with the steps.
class SpeechTest : public QObject
{
    Q_OBJECT

private:
    // The longest a step's sentence may take: heard whole before the next press of F8 at a
    // pupil's pace, 3.5 s, after Orca 48 has echoed the key (its sentence began 0.86 s after
    // the key, measured).
    static constexpr double longestSentence = 2.6; // s
    // The longest an answer to a command may take (a step taken back, a pace, a pause): the
    // pupil waits for it before pressing on.
    static constexpr double longestAnswer = 4.0; // s
    // How long after an automatic run's last step the pupil may wait for the result.
    static constexpr double resultHeardWithin = 3.0; // s
    // Every array of five values from 2 to 5, in turn.
    static constexpr int everyArray = 4 * 4 * 4 * 4 * 4;

    // Seconds, by sentence.
    std::map<QString, double> measured;
    // Per pace (ms): the longest a sentence waited after its step, and how long after the
    // last step the result ended.
    std::map<int, std::pair<double, double>> worst;

    static QList<int> array(int number)
    {
        QList<int> values;
        for (int cell = 0; cell < 5; ++cell, number /= 4)
            values << 2 + number % 4;
        return values;
    }

    static void setPace(Pace& pace, int milliseconds)
    {
        while (pace.interval().count() > milliseconds)
            pace.faster();
        while (pace.interval().count() < milliseconds)
            pace.slower();
    }

    // What a screen reader is told after Start or Auto and each step up to the run's end,
    // one entry a step, empty where the step says nothing; the steps told briefly if asked.
    static QStringList heardInRun(const QList<int>& values, bool automatic, int pace = 1000,
                                  bool brief = false)
    {
        RunDriver run;
        setPace(run.run.pace(), pace);
        if (brief)
            run.command(QStringLiteral("SpeechForm"));
        run.supplyCells(values);
        run.command(automatic ? QStringLiteral("Auto") : QStringLiteral("Start"));
        QStringList heard{run.shown.announcement};
        for (int guard = 0; guard < 100 && !run.run.buttons().start; ++guard) {
            run.command(automatic ? QStringLiteral("tick") : QStringLiteral("Next"));
            heard << run.shown.announcement;
        }
        return heard;
    }

    // Every sentence a step can say, by hand in full and briefly, and by ticks at every
    // pace; the step in full, which the pupil asks for, is not one.
    static QStringList everyStepSentence()
    {
        QStringList said;
        for (int number = 0; number < everyArray; ++number) {
            said << heardInRun(array(number), false) << heardInRun(array(number), false, 1000, true);
            for (const Pace::Interval pace : Pace::steps)
                said << heardInRun(array(number), true, int(pace.count())).mid(1);
        }
        said.removeAll(QString());
        said.removeDuplicates();
        return said;
    }

    // Every answer to a command that plays no step of its own: a step taken back after
    // each step of a run, in full and briefly, Stop, each pace, an automatic run begun,
    // paused and resumed at each, and the choice of how steps are told.
    static QStringList everyAnswer()
    {
        QStringList said;
        for (const bool brief : {false, true}) {
            for (int steps = 1; steps < 36; ++steps) {
                RunDriver run;
                if (brief)
                    run.command(QStringLiteral("SpeechForm"));
                said << run.shown.announcement;
                run.command(QStringLiteral("Start"));
                for (int step = 0; step < steps; ++step)
                    run.command(QStringLiteral("Next"));
                run.command(QStringLiteral("Back"));
                said << run.shown.announcement;
                run.command(QStringLiteral("Stop"));
                said << run.shown.announcement;
            }
        }
        RunDriver run;
        Pace& pace = run.run.pace();
        for (int change = 0; change < 5; ++change, pace.slower()) {
            said << pace.announcement();
            run.command(QStringLiteral("Auto"));
            said << run.shown.announcement;
            run.command(QStringLiteral("Pause"));
            said << run.shown.announcement;
            run.command(QStringLiteral("Pause"));
            said << run.shown.announcement;
            run.command(QStringLiteral("Stop"));
        }
        for (int change = 0; change < 5; ++change, pace.faster())
            said << pace.announcement();
        said.removeAll(QString());
        said.removeDuplicates();
        return said;
    }

    double spokenFor(const QString& sentence)
    {
        if (const auto known = measured.find(sentence); known != measured.end())
            return known->second;
        return measured[sentence] = soundLength(sentence);
    }

    // The length of the sound espeak-ng makes of `sentence`: 16-bit mono samples after a
    // 44-byte header that gives their rate.
    static double soundLength(const QString& sentence)
    {
        QProcess espeak;
        espeak.start(QStringLiteral("espeak-ng"),
                     {QStringLiteral("-v"), QStringLiteral("ru"), QStringLiteral("-s"), QStringLiteral("175"),
                      QStringLiteral("--stdout"), sentence});
        if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
            qFatal("espeak-ng (scripts/test-packages.txt) did not speak \"%s\"", qPrintable(sentence));
        const QByteArray wave = espeak.readAllStandardOutput();
        constexpr qsizetype header = 44;
        if (wave.size() < header || !wave.startsWith("RIFF"))
            qFatal("espeak-ng made no sound of \"%s\"", qPrintable(sentence));
        const auto byte = [&wave](qsizetype at) { return quint32(quint8(wave[at])); };
        const quint32 rate = byte(24) | byte(25) << 8 | byte(26) << 16 | byte(27) << 24;
        return double(wave.size() - header) / 2.0 / double(rate);
    }

private slots:
    void sentenceIsShort_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<double>("longest");
        for (const QString& sentence : everyStepSentence())
            QTest::newRow(qPrintable(sentence)) << sentence << longestSentence;
        for (const QString& sentence : everyAnswer())
            QTest::newRow(qPrintable(sentence)) << sentence << longestAnswer;
    }
    void sentenceIsShort()
    {
        QFETCH(QString, sentence);
        QFETCH(double, longest);
        const double seconds = spokenFor(sentence);
        QVERIFY2(seconds <= longest, qPrintable(QStringLiteral("%1 s").arg(seconds, 0, 'f', 2)));
        // Orca's default punctuation level has speech-dispatcher name every other mark
        // aloud ("двоеточие", "левая квадратная"), which the measure would not hear.
        static const QRegularExpression plainWords(QStringLiteral("^([\\w =,]+\\.( |$))+$"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY(plainWords.match(sentence).hasMatch());
    }

    // An automatic run's sentences queued as Orca queues them, each after the one before
    // it and not before its step: each is begun before the step after next is played, and
    // the result is heard within three seconds of the last step. Orca first echoes F7.
    // Orca 43 and 48 say the sentence alone (Orca 43 says no role word for a notification
    // in a status bar).
    void automaticRunKeepsUp_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("pace"); // ms a step
        const std::pair<const char*, QList<int>> arrays[] = {
            {"a new maximum at 2", {3, 5, 2, 4, 2}},
            {"a new maximum at every step but the last", {2, 3, 4, 5, 5}},
            {"a new maximum at every step but the first", {2, 2, 3, 4, 5}},
            {"no new maximum", {5, 4, 3, 2, 2}},
            {"all equal", {4, 4, 4, 4, 4}},
            {"the longest values", {4, 4, 4, 5, 4}},
        };
        for (const Pace::Interval pace : Pace::steps) {
            for (const auto& [name, values] : arrays)
                QTest::addRow("%s, %d ms", name, int(pace.count())) << values << int(pace.count());
        }
    }
    void automaticRunKeepsUp()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, pace);
        const QStringList heard = heardInRun(values, true, pace);
        const double step = pace / 1000.0;
        static const double echoOfF7 = soundLength(QStringLiteral("F7"));
        double spoken = echoOfF7;
        double latest = 0;
        for (qsizetype played = 0; played < heard.size(); ++played) {
            if (heard[played].isEmpty())
                continue;
            const double begun = std::max(spoken, double(played) * step);
            latest = std::max(latest, begun - double(played) * step);
            QVERIFY2(begun < double(played + 2) * step,
                     qPrintable(QStringLiteral("\"%1\" begun %2 s after its step")
                                    .arg(heard[played])
                                    .arg(begun - double(played) * step, 0, 'f', 2)));
            spoken = begun + spokenFor(heard[played]);
        }
        const int maximum = *std::max_element(values.begin(), values.end());
        QCOMPARE(heard.last(), QStringLiteral("Конец, максимум %1.").arg(maximum));
        const double lastStep = double(heard.size() - 1) * step;
        QVERIFY2(spoken <= lastStep + resultHeardWithin,
                 qPrintable(QStringLiteral("result heard %1 s after the last step").arg(spoken - lastStep)));
        auto& [longestWait, lastHeard] = worst[pace];
        longestWait = std::max(longestWait, latest);
        lastHeard = std::max(lastHeard, spoken - lastStep);
    }

    // The table, for the record: every sentence measured, shortest first.
    void cleanupTestCase()
    {
        std::vector<std::pair<double, QString>> table;
        for (const auto& [sentence, seconds] : measured)
            table.emplace_back(seconds, sentence);
        std::sort(table.begin(), table.end());
        for (const auto& [seconds, sentence] : table)
            qInfo("%.2f s  %s", seconds, qPrintable(sentence));
        if (!table.empty())
            qInfo("%zu sentences: shortest %.2f s, median %.2f s, longest %.2f s", table.size(),
                  table.front().first, table[table.size() / 2].first, table.back().first);
        for (const auto& [pace, figures] : worst)
            qInfo("automatic run at %d ms a step: a sentence begun at most %.2f s after its step, the result "
                  "ended at most %.2f s after the last step",
                  pace, figures.first, figures.second);
    }
};

QTEST_GUILESS_MAIN(SpeechTest)
#include "tst_speech.moc"
