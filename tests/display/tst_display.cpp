// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardRival.h"
#include "DesignColors.h"
#include "Expected.h"
#include "PhysicalKeyboard.h"
#include "Place.h"
#include "X11Program.h"
#include "widgets/Look.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>

// The built program on a real X display, used with real clicks and key presses.
class DisplayTest : public QObject
{
    Q_OBJECT

private:
    const QByteArray listing = expectedListing.toUtf8();

    static QByteArray clipboard()
    {
        return run({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    }

    static QString enabledButtons(const X11Program& program)
    {
        const QImage screen = program.shot();
        QStringList enabled;
        for (const char* name : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"}) {
            if (program.buttonShowsImage(screen, QString::fromLatin1(name)))
                enabled << QString::fromLatin1(name);
        }
        return enabled.join(QLatin1Char(' '));
    }

    // The lines a run with these values highlights, written from the program's rules:
    // two loops over five cells, then a search that takes line 15 for each new maximum.
    static QList<int> expectedTrace(const QList<int>& values)
    {
        QList<int> lines{6};
        for (int i = 0; i < 5; ++i)
            lines << 7 << 8;
        lines << 7;
        for (int i = 0; i < 5; ++i)
            lines << 9 << 10;
        lines << 9 << 11 << 12 << 13;
        int largest = values.first();
        for (int i = 1; i < 5; ++i) {
            lines << 14;
            if (values[i] > largest) {
                largest = values[i];
                lines << 15;
            }
            lines << 13;
        }
        return lines << 16 << 0;
    }

    // The first and last rows, relative to `area`, that hold ink: pixels that differ
    // from the area's background (its top-left pixel) by more than a faint fringe.
    static std::pair<int, int> inkRows(const QImage& screen, const QRect& area)
    {
        const QColor background = screen.pixelColor(area.topLeft());
        int first = -1;
        int last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = screen.pixelColor(x, y);
                if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                        std::abs(c.blue() - background.blue()) >
                    150) {
                    first = first < 0 ? y - area.top() : first;
                    last = y - area.top();
                    break;
                }
            }
        }
        return {first, last};
    }

    // The smallest rectangle, relative to `area`, that holds its ink (as inkRows finds
    // it). A zoomed area's edges may be a pixel off the box's, so the search keeps
    // clear of them.
    static QRect inkBounds(const QImage& screen, const QRect& area)
    {
        const QRect inside = area.adjusted(3, 3, -3, -3);
        const QColor background = screen.pixelColor(inside.topLeft());
        QRect ink;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = screen.pixelColor(x, y);
                if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                        std::abs(c.blue() - background.blue()) >
                    150)
                    ink |= QRect(x - area.left(), y - area.top(), 1, 1);
            }
        }
        return ink;
    }

    // How far, in pixels, the ink's edges stand from where the ink at 100% puts them
    // when its place within its box is enlarged by `factor`.
    static qreal offProportion(const QRect& ink, const QRect& atNormal, qreal factor)
    {
        const qreal edges[][2] = {{qreal(ink.left()), atNormal.left() * factor},
                                  {qreal(ink.top()), atNormal.top() * factor},
                                  {ink.right() + 1.0, (atNormal.right() + 1) * factor},
                                  {ink.bottom() + 1.0, (atNormal.bottom() + 1) * factor}};
        qreal worst = 0;
        for (const auto& edge : edges)
            worst = std::max(worst, std::abs(edge[0] - edge[1]));
        return worst;
    }

    // The contrast (1 to 21, as WCAG measures it) of the ink in `area` with the area's
    // background, taken at `backgroundAt`. The ink is the commonest other colour: that
    // of the glyphs' full pixels, not of their edges or of the text cursor.
    static double inkContrast(const QImage& screen, const QRect& area, QPoint backgroundAt)
    {
        const QRgb background = screen.pixel(backgroundAt);
        QHash<QRgb, int> colors;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (screen.pixel(x, y) != background)
                    ++colors[screen.pixel(x, y)];
            }
        }
        QRgb ink = background;
        for (auto color = colors.cbegin(); color != colors.cend(); ++color) {
            if (ink == background || color.value() > colors.value(ink))
                ink = color.key();
        }
        const auto luminance = [](QColor c) {
            const auto linear = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const double a = luminance(QColor(ink));
        const double b = luminance(QColor(background));
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }

    // The pace notice's background shows beside the buttons.
    static bool paceNoticeShows(const X11Program& program)
    {
        return program.colorAt(Place::paceNotice()).rgb() == Color::infoBk().rgb();
    }

    // A second visible window of the program (an error box, the help), or "" when there
    // is none.
    static QString errorBox(const X11Program& program)
    {
        const QByteArrayList windows = run({"xdotool", "search", "--onlyvisible", "--pid",
                                            QString::number(program.pid()), "--name", "."})
                                           .trimmed()
                                           .split('\n');
        for (const QByteArray& window : windows) {
            if (!window.isEmpty() && window != program.windowId.toLatin1())
                return QString::fromLatin1(window);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        setUpLook();
        QVERIFY2(!qgetenv("ARRAYMAX").isEmpty(), "ARRAYMAX names the program to test");
    }

    void windowAsItOpens()
    {
        X11Program program;
        QVERIFY(program.start());
        const QString caption =
            QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве");
        QCOMPARE(QString::fromUtf8(run({"xdotool", "getwindowname", program.windowId})).trimmed(), caption);
        // Window lists that show the icon name get the caption too.
        QCOMPARE(QString::fromUtf8(run({"xprop", "-id", program.windowId, "_NET_WM_ICON_NAME"})).trimmed(),
                 QStringLiteral("_NET_WM_ICON_NAME(UTF8_STRING) = \"%1\"").arg(caption));
        const QString hints = QString::fromUtf8(run({"xprop", "-id", program.windowId, "WM_NORMAL_HINTS"}));
        QVERIFY2(hints.contains(QLatin1String("program specified minimum size: 849 by 562")),
                 qPrintable(hints));
        QVERIFY2(hints.contains(QLatin1String("program specified maximum size: 849 by 562")),
                 qPrintable(hints));
        const QString geometry = QString::fromUtf8(run({"xdotool", "getwindowgeometry", program.windowId}));
        QVERIFY2(geometry.contains(QLatin1String("Geometry: 849x562")), qPrintable(geometry));
        const QSize screen = program.shot().size();
        QCOMPARE(program.origin, QPoint((screen.width() - 849) / 2, (screen.height() - 562) / 2));

        QCOMPARE(program.yellowLine(), 0);
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStart bbAuto"));
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(program.colorAt(Place::cell(i)).rgb(), Color::infoBk().rgb());
        QCOMPARE(program.colorAt(Place::xBox()).rgb(), Color::infoBk().rgb());
        QCOMPARE(program.colorAt(Place::maxBox()).rgb(), Color::infoBk().rgb());
    }

    // The taskbar and window lists show the monitor image in each of its sizes.
    void windowCarriesTheIcon()
    {
        X11Program program;
        QVERIFY(program.start());
        QList<int> sizes;
        for (const QImage& icon : program.icons()) {
            sizes << icon.width();
            QCOMPARE(icon.height(), icon.width());
            const QImage image =
                QImage(QStringLiteral(ARRAYMAX_RESOURCES "/monitor-%1.png").arg(icon.width()), "PNG")
                    .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), icon.size());
            int differing = 0;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    const QRgb shown = icon.pixel(x, y);
                    const QRgb drawn = image.pixel(x, y);
                    differing +=
                        qAlpha(drawn) == 255 ? shown != drawn : std::abs(qAlpha(shown) - qAlpha(drawn)) > 1;
                }
            }
            QCOMPARE(differing, 0);
        }
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48}));
    }

    // The program's own generator: every cell of a real run is 2, 3, 4 or 5, each of them
    // comes up, and each launch draws values of its own. Five runs a launch, two launches:
    // fifty draws, enough that a value missing or a repeated launch is no chance.
    void realRunsDrawTwoToFive()
    {
        const QString fillAndWrite =
            QStringLiteral("F5 ") + QStringList(21, QStringLiteral("F8")).join(QLatin1Char(' '));
        QList<QList<int>> launches;
        for (int launch = 0; launch < 2; ++launch) {
            X11Program program;
            QVERIFY(program.start());
            QList<int> drawn;
            for (int run = 0; run < 5; ++run) {
                program.keys(fillAndWrite + QStringLiteral(" F6"));
                const QString values = program.screenText().section(QLatin1Char('\n'), 0, 0);
                QCOMPARE(values.size(), 25);
                for (const QString& value : values.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    drawn << value.toInt();
            }
            QCOMPARE(drawn.size(), 25);
            launches << drawn;
        }
        QList<int> seen = launches[0] + launches[1];
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        QCOMPARE(seen, (QList<int>{2, 3, 4, 5}));
        QVERIFY(launches[0] != launches[1]);
    }

    // --values: every run of the launch fills the array with them, the run after one
    // stopped part way too.
    void valuesFromTheCommandLine()
    {
        X11Program program;
        QVERIFY(program.start({}, {QStringLiteral("--values"), QStringLiteral("2,3,4,5,2")}));
        program.keys(QStringLiteral("F5 F8 F8 F8 F6"));
        for (int run = 0; run < 2; ++run) {
            program.keys(QStringLiteral("F5 ") +
                         QStringList(21, QStringLiteral("F8")).join(QLatin1Char(' ')) +
                         QStringLiteral(" F6"));
            QCOMPARE(program.screenText().section(QLatin1Char('\n'), 0, 0),
                     QStringLiteral("    2    3    4    5    2"));
        }
    }

    // Text stands where Windows puts it: the baseline the font's Windows ascent
    // below the label's top, so the value boxes' "?!" is about centred and the first
    // listing line, which starts above the window, keeps its ascenders.
    void textSitsOnTheWindowsBaseline()
    {
        X11Program program;
        QVERIFY(program.start());
        const QImage screen = program.shot();
        const QRect box = Place::cellBox(1).translated(program.origin);
        const auto [top, bottom] = inkRows(screen, box);
        const int marginAbove = top;
        const int marginBelow = box.height() - 1 - bottom;
        QVERIFY2(std::abs(marginAbove - marginBelow) <= 4,
                 qPrintable(QStringLiteral("margins %1 above, %2 below").arg(marginAbove).arg(marginBelow)));

        const QRect windowTop = QRect(4, 0, 370, 2).translated(program.origin);
        QCOMPARE(inkRows(screen, windowTop).first, -1);
        const QRect line2 = Place::listingLineArea(2).translated(program.origin);
        const int inkEnds = line2.top() - program.origin.y() + inkRows(screen, line2).second;
        QVERIFY2(inkEnds == 49 || inkEnds == 50, qPrintable(QString::number(inkEnds)));
    }

    // The program's output and the embossed captions stay readable whatever the
    // desktop's colour scheme: the screen's text against its cream at least 4.5:1, the
    // captions as legible as on the light scheme's face.
    void readableOnEveryColorScheme_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("light") << QStringList();
        QTest::newRow("GNOME, Adwaita dark") << QStringList{
            "XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"};
    }
    void readableOnEveryColorScheme()
    {
        QFETCH(QStringList, environment);
        if (!environment.isEmpty()) {
            const QString gtkTheme =
                QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
            QVERIFY2(QFile::exists(gtkTheme), "qt6-gtk-platformtheme brings the desktop's colours");
        }
        X11Program program;
        QVERIFY(program.start(environment));
        program.keys(QStringLiteral("F5 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8"));
        QVERIFY(program.waitForLine(10) >= 0);
        const QImage screen = program.shot();
        const QRect text = Place::screenTextArea().translated(program.origin);
        const double screenContrast = inkContrast(screen, text, text.bottomRight());
        QVERIFY2(screenContrast >= 4.5, qPrintable(QString::number(screenContrast)));
        const QRect caption = Place::arrayCaption().translated(program.origin);
        const double captionContrast = inkContrast(screen, caption, caption.bottomRight());
        QVERIFY2(captionContrast >= 2.25, qPrintable(QString::number(captionContrast)));
    }

    // On a 200% screen the window keeps its layout at twice the size, its images
    // drawn from their double-size versions.
    void windowAtDoubleScale()
    {
        X11Program program;
        QVERIFY(program.start({QStringLiteral("QT_SCALE_FACTOR=2")}));
        const QString geometry = QString::fromUtf8(run({"xdotool", "getwindowgeometry", program.windowId}));
        QVERIFY2(geometry.contains(QLatin1String("Geometry: 1698x1124")), qPrintable(geometry));
        // The Start image appears pixel for pixel as its double-size version.
        const QImage image(QStringLiteral(ARRAYMAX_RESOURCES "/start@2x.bmp"));
        const QImage screen = program.shot();
        const QRect button = Place::buttonArea(QStringLiteral("bbStart"));
        const QPoint corner = program.origin + 2 * button.topLeft();
        const QRgb magenta = qRgb(0xFF, 0x00, 0xFF);
        const auto drawnAt = [&](QPoint at) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (pixel != magenta && screen.pixel(at + QPoint(x, y)) != pixel)
                        return false;
                }
            }
            return true;
        };
        bool found = false;
        for (int dy = 0; dy + image.height() <= 2 * button.height() && !found; ++dy) {
            for (int dx = 0; dx + image.width() <= 2 * button.width() && !found; ++dx)
                found = drawnAt(corner + QPoint(dx, dy));
        }
        QVERIFY(found);
    }

    void wholeRunByClicks()
    {
        X11Program program;
        QVERIFY(program.start());
        program.click(Place::button(QStringLiteral("bbStart")));
        QVERIFY(program.waitForLine(6) >= 0);
        QList<int> lines{6};
        bool sawCellWritten = false;
        while (lines.last() != 0 && lines.size() < 45) {
            program.click(Place::button(QStringLiteral("bbNext")));
            lines << program.waitForLineOtherThan(lines.last());
            if (lines.last() == 8)
                sawCellWritten =
                    sawCellWritten || program.colorAt(Place::cell(1)).rgb() == qRgb(0xFF, 0xFF, 0x00);
        }
        QVERIFY(sawCellWritten);
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStart bbAuto"));

        const QStringList screen = program.screenText().split(QLatin1Char('\n'));
        QCOMPARE(screen.size(), 3);
        QList<int> values;
        for (const QString& value : screen[0].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            values << value.toInt();
        QCOMPARE(values.size(), 5);
        QCOMPARE(screen[0].size(), 25);
        QCOMPARE(screen[1],
                 QStringLiteral("Максимум = %1").arg(*std::max_element(values.begin(), values.end())));
        QCOMPARE(screen[2], QStringLiteral("Программа закончена..."));
        QCOMPARE(lines, expectedTrace(values));
        QVERIFY(program.screenShowsText());

        program.click(Place::button(QStringLiteral("bbStart")));
        QVERIFY(program.waitForLine(6) >= 0);
        QVERIFY(!program.screenShowsText());
    }

    void automaticRunWithPause()
    {
        X11Program program;
        QVERIFY(program.start());
        // Each clock starts before its click is sent: started after, it may start late on a
        // loaded machine and make a full second look short.
        QElapsedTimer sinceAuto;
        sinceAuto.start();
        program.click(Place::button(QStringLiteral("bbAuto")));
        QVERIFY(program.waitForLine(6, patienceMs) >= 0);
        // How long the display takes to show a step: a busy machine delays every step
        // alike, so the tick's lateness is measured beyond it.
        const qint64 showsStep = sinceAuto.elapsed();
        QVERIFY(program.waitForLine(7, patienceMs) >= 0);
        const qint64 firstTick = sinceAuto.elapsed();
        QVERIFY2(
            firstTick >= 900 && firstTick - showsStep < 1400,
            qPrintable(QStringLiteral("%1 ms, of which %2 to show a step").arg(firstTick).arg(showsStep)));
        QVERIFY(program.waitForLine(8, patienceMs) >= 0);

        program.click(Place::button(QStringLiteral("bbPauseAuto")));
        QThread::msleep(1500);
        QCOMPARE(program.yellowLine(), 8);
        QCOMPARE(enabledButtons(program), QStringLiteral("bbNext bbStop bbPauseAuto"));
        QElapsedTimer sinceNext;
        sinceNext.start();
        program.click(Place::button(QStringLiteral("bbNext")));
        QCOMPARE(program.waitForLineOtherThan(8), 7);
        const qint64 nextShows = sinceNext.elapsed();

        QElapsedTimer sinceResume;
        sinceResume.start();
        program.click(Place::button(QStringLiteral("bbPauseAuto")));
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStop bbPauseAuto"));
        QVERIFY(program.waitForLine(8, patienceMs) >= 0);
        const qint64 resumed = sinceResume.elapsed();
        QVERIFY2(resumed >= 900 && resumed - nextShows < 1400,
                 qPrintable(QStringLiteral("%1 ms; a click took %2 to show").arg(resumed).arg(nextShows)));

        program.click(Place::button(QStringLiteral("bbStop")));
        QVERIFY(program.waitForLine(0, patienceMs) >= 0);
        QThread::msleep(1300);
        QCOMPARE(program.yellowLine(), 0);
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStart bbAuto"));
    }

    void functionKeys()
    {
        X11Program program;
        QVERIFY(program.start());
        program.click(Place::screenArea());
        // A key that changes the line is waited for; one that must change nothing is
        // given time to do harm.
        const auto pressLeaves = [&](const QString& key, int line) {
            const bool changes = program.yellowLine() != line;
            program.keys(key);
            if (changes)
                return program.waitForLine(line, patienceMs) >= 0;
            QThread::msleep(300);
            return program.yellowLine() == line;
        };
        QVERIFY(pressLeaves(QStringLiteral("F8"), 0));
        QVERIFY(pressLeaves(QStringLiteral("F6"), 0));
        QVERIFY(pressLeaves(QStringLiteral("F5"), 6));
        QVERIFY(pressLeaves(QStringLiteral("F8"), 7));
        QVERIFY(pressLeaves(QStringLiteral("shift+F8"), 7));
        QVERIFY(pressLeaves(QStringLiteral("F5"), 7));
        QVERIFY(pressLeaves(QStringLiteral("F7"), 7));
        QVERIFY(pressLeaves(QStringLiteral("F6"), 0));

        // In an automatic run F8 must not step: the line leaves 6 only with the tick, a
        // second after F7, however late a busy machine shows either.
        QElapsedTimer sinceAuto;
        sinceAuto.start();
        QVERIFY(pressLeaves(QStringLiteral("F7"), 6));
        program.keys(QStringLiteral("F8"));
        QCOMPARE(program.waitForLineOtherThan(6, patienceMs), 7);
        QVERIFY2(sinceAuto.elapsed() >= 900, qPrintable(QString::number(sinceAuto.elapsed())));
        QVERIFY(pressLeaves(QStringLiteral("F6"), 0));
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStart bbAuto"));
    }

    // A whole run stepped forward by F8 to its last statement, then back to its first
    // step by Backspace and
    // Ctrl+Z in turn: each step back shows the window, pixel for pixel, as it was at
    // that step on the way forward; F8 then shows the way forward again.
    void backRetracesTheRunPixelForPixel()
    {
        X11Program program;
        QVERIFY(program.start());
        run({"xdotool", "mousemove", "0", "0"}); // no button's tooltip over the window
        const QRect window(program.origin, QSize(849, 562));
        const auto windowShot = [&] { return program.shot(window); };
        // A shot once the step is drawn: the yellow line comes first, the rest of the
        // window by the same repaint.
        const auto shows = [&](const QImage& expected) {
            QDeadlineTimer deadline(patienceMs);
            while (windowShot() != expected) {
                if (deadline.hasExpired())
                    return false;
                QThread::msleep(10);
            }
            return true;
        };
        program.keys(QStringLiteral("F5"));
        QVERIFY(program.waitForLine(6) >= 0);
        QList<QImage> forward{windowShot()};
        // The run's values are random: how many steps lead to the maximum's writeln
        // depends on how often the maximum changes.
        for (int line = 6; line != 16;) {
            program.keys(QStringLiteral("F8"));
            QVERIFY(program.waitForLineOtherThan(line) != line);
            QThread::msleep(50);
            line = program.yellowLine();
            QVERIFY(line > 0);
            forward << windowShot();
        }
        for (qsizetype step = forward.size() - 2; step >= 0; --step) {
            program.keys(step % 2 ? QStringLiteral("BackSpace") : QStringLiteral("ctrl+z"));
            QVERIFY2(shows(forward[step]), qPrintable(QStringLiteral("back to step %1").arg(step)));
        }
        program.keys(QStringLiteral("BackSpace"));
        QThread::msleep(300);
        QVERIFY(windowShot() == forward.first());
        for (qsizetype step = 1; step < forward.size(); ++step) {
            program.keys(QStringLiteral("F8"));
            QVERIFY2(shows(forward[step]), qPrintable(QStringLiteral("forward to step %1").arg(step)));
        }
    }

    // --pace: real ticks at the fastest and a slow pace, never early, late by no more
    // than the display's own time to show a step allows.
    void paceFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("pace");
        QTest::newRow("0.5 s") << "0.5" << 500;
        QTest::newRow("3 s") << "3" << 3000;
    }
    void paceFromTheCommandLine()
    {
        QFETCH(QString, seconds);
        QFETCH(int, pace);
        X11Program program;
        QVERIFY(program.start({}, {QStringLiteral("--pace"), seconds}));
        QElapsedTimer sinceAuto;
        sinceAuto.start();
        program.keys(QStringLiteral("F7"));
        QVERIFY(program.waitForLine(6) >= 0);
        const qint64 showsStep = sinceAuto.elapsed();
        // Each tick timed from F7, so that a late look at one step cannot make the next
        // look early.
        for (int ticks : {1, 2}) {
            QVERIFY(program.waitForLine(6 + ticks, patienceMs) >= 0);
            const qint64 took = sinceAuto.elapsed();
            QVERIFY2(took >= ticks * pace - 50 && took - showsStep < ticks * pace + 300,
                     qPrintable(QStringLiteral("%1 ms to tick %2, %3 to show a step")
                                    .arg(took)
                                    .arg(ticks)
                                    .arg(showsStep)));
        }
    }

    void copyFromTheScreenArea()
    {
        X11Program program;
        QVERIFY(program.start());
        program.click(Place::screenArea());
        program.keys(QStringLiteral("F5 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8"));
        QVERIFY(program.waitForLine(10) >= 0);
        QCOMPARE(program.screenText().size(), 5); // one value written and now selected

        run({"xclip", "-selection", "clipboard"}, "before");
        program.keys(QStringLiteral("ctrl+shift+c"));
        QThread::msleep(200); // time to do harm: this key must leave the clipboard alone
        QCOMPARE(clipboard(), QByteArray("before"));

        program.keys(QStringLiteral("ctrl+c"));
        QVERIFY(QTest::qWaitFor([&] { return clipboard() == listing; }, patienceMs));
        QCOMPARE(program.yellowLine(), 10);
    }

    // F3 opens the trace table right of the window; Ctrl+C there puts the table on the
    // real clipboard as text and as HTML, header row first; the run's keys step the
    // window from there, and F3 goes back to the window, whose Ctrl+C copies the listing.
    void traceTableOnTheClipboard()
    {
        X11Program program;
        QVERIFY(program.start({}, {QStringLiteral("--values"), QStringLiteral("2,3,4,5,2")}));
        program.click(Place::screenArea());
        program.keys(QStringLiteral("F5 F8 F8 F3"));
        const QString table = QString::fromLatin1(
            run({"timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--all", "--pid",
                 QString::number(program.pid()), "--name", "^Трассировочная таблица$"})
                .split('\n')
                .first());
        QVERIFY(!table.isEmpty());
        // The window moved left to make room for the table.
        program.windowSize();
        QVERIFY(windowGeometry(table).left() > windowGeometry(program.windowId).right());
        run({"xdotool", "windowfocus", "--sync", table});
        run({"xclip", "-selection", "clipboard"}, "before");
        program.keys(QStringLiteral("ctrl+c"));
        const QByteArray header =
            "Шаг\tСтрока\tОператор\tX\tM[1]\tM[2]\tM[3]\tM[4]\tM[5]\tMAX\tУсловие\tВывод\r\n";
        QVERIFY(QTest::qWaitFor([&] { return clipboard().startsWith(header); }, patienceMs));
        QCOMPARE(clipboard().split('\n').size(), 5); // the header, three rows and the end
        QVERIFY(clipboard().contains("\r\n3\t8\tm[x] := random(4)+2\t1\t2\t?!"));
        const QByteArray html = run({"xclip", "-o", "-selection", "clipboard", "-t", "text/html"});
        QVERIFY(html.contains("<th>Шаг</th>"));
        QVERIFY(html.contains("<td>m[x] := random(4)+2</td>"));

        program.keys(QStringLiteral("F8"));
        QVERIFY(program.waitForLine(7) >= 0);
        program.keys(QStringLiteral("F3"));
        run({"xdotool", "windowfocus", "--sync", program.windowId});
        program.keys(QStringLiteral("ctrl+c"));
        QVERIFY(QTest::qWaitFor([&] { return clipboard() == listing; }, patienceMs));
    }

    // Another program takes the clipboard just before a copy, many times over: before the
    // key press, or after it while the copy is on its way to the display. The later copy
    // wins every time, and no error box appears.
    void copyWinsOverAnotherProgramsCopy_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("selectOnScreen");
        QTest::newRow("idle") << QString() << false;
        QTest::newRow("manual run") << QStringLiteral("F5 F8 F8") << false;
        QTest::newRow("automatic run") << QStringLiteral("F7") << false;
        QTest::newRow("selection in the screen area")
            << QStringLiteral("F5 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8") << true;
    }
    void copyWinsOverAnotherProgramsCopy()
    {
        QFETCH(QString, keys);
        QFETCH(bool, selectOnScreen);
        const int tries = 20;
        const std::chrono::milliseconds pressOnItsWay{100};

        X11Program program;
        QVERIFY(program.start());
        if (!keys.isEmpty()) {
            program.keys(keys);
            QVERIFY(program.waitForLineOtherThan(0) != 0);
        }
        if (selectOnScreen)
            QVERIFY(!program.screenText().isEmpty());

        ClipboardRival rival;
        int lost = 0;
        int boxes = 0;
        for (int i = 0; i < tries; ++i) {
            if (i % 2 == 0) {
                rival.takeClipboard();
                program.keys(QStringLiteral("ctrl+c"));
            } else {
                rival.takeClipboardWhileCtrlCIsOnItsWay(pressOnItsWay);
            }
            QString box;
            const bool settled = QTest::qWaitFor(
                [&] {
                    rival.refuseRequests();
                    box = errorBox(program);
                    return !box.isEmpty() || (clipboardOwner() != rival.window() && clipboard() == listing);
                },
                patienceMs);
            const bool copied = settled && box.isEmpty();
            lost += !copied;
            if (!box.isEmpty()) {
                ++boxes;
                run({"xdotool", "windowfocus", "--sync", box});
                program.keys(QStringLiteral("Return"));
                QVERIFY(QTest::qWaitFor([&] { return errorBox(program).isEmpty(); }, patienceMs));
                run({"xdotool", "windowfocus", "--sync", program.windowId});
            }
        }
        QVERIFY2(lost == 0 && boxes == 0,
                 qPrintable(
                     QStringLiteral("%1 of %2 copies lost, %3 error boxes").arg(lost).arg(tries).arg(boxes)));
    }

    // The program's clipboard window is destroyed behind its back, so the next copy
    // cannot take the clipboard: an error box says so and the window is left as it was.
    void clipboardRefusalShowsError()
    {
        X11Program program;
        QVERIFY(program.start());
        program.click(Place::screenArea());
        program.keys(QStringLiteral("F5 F8"));
        QVERIFY(program.waitForLine(7) >= 0);
        program.keys(QStringLiteral("ctrl+c"));
        QVERIFY(QTest::qWaitFor([&] { return clipboard() == listing; }, patienceMs));
        destroyWindow(clipboardOwner());
        program.keys(QStringLiteral("ctrl+c"));

        QString box;
        QVERIFY(QTest::qWaitFor([&] { return !(box = errorBox(program)).isEmpty(); }, patienceMs));
        QCOMPARE(QString::fromUtf8(run({"xdotool", "getwindowname", box})).trimmed(),
                 QString::fromUtf8(run({"xdotool", "getwindowname", program.windowId})).trimmed());
        run({"xdotool", "windowfocus", "--sync", box});
        program.keys(QStringLiteral("Return"));
        QVERIFY(QTest::qWaitFor([&] { return errorBox(program).isEmpty(); }, patienceMs));
        QCOMPARE(program.yellowLine(), 7);
        QCOMPARE(enabledButtons(program), QStringLiteral("bbNext bbStop bbPauseAuto"));
    }

    // A real click on a button while the pace notice shows does what the button does:
    // Pause during an automatic run leaves the steps to Next, Auto before a run starts
    // one. A tooltip under the pointer would take the click and only close.
    void clickWhilePaceNoticeShows_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("enabled");
        const QStringList zoomed{QStringLiteral("--zoom"), QStringLiteral("150")};
        QTest::newRow("Pause at 100%") << QStringList() << "F7"
                                       << "bbPauseAuto"
                                       << "bbNext bbStop bbPauseAuto";
        QTest::newRow("Pause at 150%") << zoomed << "F7"
                                       << "bbPauseAuto"
                                       << "bbNext bbStop bbPauseAuto";
        QTest::newRow("Auto at 100%") << QStringList() << QString() << "bbAuto"
                                      << "bbStop bbPauseAuto";
        QTest::newRow("Auto at 150%") << zoomed << QString() << "bbAuto"
                                      << "bbStop bbPauseAuto";
    }
    void clickWhilePaceNoticeShows()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, enabled);
        X11Program program;
        QVERIFY(program.start({}, arguments));
        QVERIFY(program.waitForZoom(arguments.isEmpty() ? 100 : 150));
        if (!before.isEmpty()) {
            program.keys(before);
            QVERIFY(program.waitForLine(6) >= 0);
        }
        program.keys(QStringLiteral("plus"));
        QVERIFY(QTest::qWaitFor([&] { return paceNoticeShows(program); }, patienceMs));
        program.click(Place::button(button));
        QVERIFY2(paceNoticeShows(program), "the click came after the notice");
        QVERIFY(QTest::qWaitFor([&] { return enabledButtons(program) == enabled; }, patienceMs));
    }

    // A new pace stays on the screen long enough to read, two seconds, then goes: timed
    // as a pupil sees it, from the moment it shows, by the screen's pixels read every few
    // milliseconds; still there after 1.5 s, gone within a second after its two.
    void paceNoticeLastsTwoSeconds()
    {
        X11Program program;
        QVERIFY(program.start());
        QElapsedTimer sinceKey;
        sinceKey.start();
        program.keys(QStringLiteral("minus"));
        QVERIFY(QTest::qWaitFor([&] { return paceNoticeShows(program); }, patienceMs));
        const qint64 shown = sinceKey.elapsed();
        qint64 lastSeen = shown;
        qint64 gone = -1;
        while (sinceKey.elapsed() - shown < patienceMs) {
            const qint64 looked = sinceKey.elapsed();
            if (!paceNoticeShows(program)) {
                gone = sinceKey.elapsed();
                break;
            }
            lastSeen = looked;
            QThread::msleep(10);
        }
        qInfo("the pace notice showed %lld ms after the key, was last seen %lld ms later and seen gone "
              "%lld ms after it showed",
              static_cast<long long>(shown), static_cast<long long>(lastSeen - shown),
              static_cast<long long>(gone - shown));
        QVERIFY2(gone >= 0, "the pace notice stayed");
        QVERIFY2(lastSeen - shown >= 1500, "the pace notice went before 1.5 s");
        QVERIFY2(gone - shown <= 3000, "the pace notice stayed more than a second after its two");
    }

    // F1 opens the help beside the window on a real display, with the keyboard; the run
    // goes on in the window and takes its keys from the help; Esc gives the keyboard back.
    // Closing the window ends the program, the help open or not.
    void helpBesideARun()
    {
        X11Program program;
        QVERIFY(program.start());
        const QRect window(program.origin, program.windowSize());
        program.keys(QStringLiteral("F7"));
        QVERIFY(program.waitForLine(6) >= 0);
        program.keys(QStringLiteral("F1"));
        QString help;
        QVERIFY(QTest::qWaitFor([&] { return !(help = errorBox(program)).isEmpty(); }, patienceMs));
        QCOMPARE(QString::fromUtf8(run({"xdotool", "getwindowname", help})).trimmed(),
                 QStringLiteral("Справка"));
        const auto focused = [] { return QString::fromLatin1(run({"xdotool", "getwindowfocus"}).trimmed()); };
        QVERIFY(QTest::qWaitFor([&] { return focused() == help; }, patienceMs));
        QVERIFY2(!windowGeometry(help).intersects(window),
                 qPrintable(QString::number(windowGeometry(help).x())));
        QCOMPARE(program.waitForLineOtherThan(6, patienceMs), 7);

        program.keys(QStringLiteral("Pause"));
        QVERIFY(QTest::qWaitFor(
            [&] { return program.buttonShowsImage(program.shot(), QStringLiteral("bbNext")); }, patienceMs));
        const int paused = program.yellowLine();
        program.keys(QStringLiteral("F8"));
        QVERIFY(program.waitForLineOtherThan(paused) != paused);
        program.keys(QStringLiteral("Escape"));
        QVERIFY(QTest::qWaitFor([&] { return focused() == program.windowId; }, patienceMs));
        QVERIFY(errorBox(program).isEmpty());

        program.keys(QStringLiteral("F1"));
        QVERIFY(QTest::qWaitFor([&] { return focused() != program.windowId; }, patienceMs));
        program.requestClose();
        QVERIFY(program.process.waitForFinished(patienceMs));
        QCOMPARE(program.process.exitCode(), 0);
    }

    void closingDuringAutomaticRunEndsTheProgram()
    {
        X11Program program;
        QVERIFY(program.start());
        program.click(Place::button(QStringLiteral("bbAuto")));
        QVERIFY(program.waitForLine(7, patienceMs) >= 0);
        program.requestClose();
        QVERIFY(program.process.waitForFinished(patienceMs));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
    }

    // Each zoom step under X: the window fixed at the designed size times the factor,
    // and a cell's digit and a listing line's text where they stand at 100%, enlarged.
    void zoomKeepsProportions()
    {
        X11Program program;
        QVERIFY(program.start());
        program.keys(QStringLiteral("F5 F8 F8"));
        QVERIFY(program.waitForLine(8) >= 0);
        const QRect cell = Place::cellBox(1);
        const QRect line = Place::listingLineArea(3);
        const QImage normal = program.shot();
        const QRect digitAtNormal = inkBounds(normal, cell.translated(program.origin));
        const QRect textAtNormal = inkBounds(normal, line.translated(program.origin));
        QVERIFY(digitAtNormal.isValid() && textAtNormal.isValid());

        const struct
        {
            const char* keys;
            int percent;
        } steps[] = {{"ctrl+plus", 125}, {"ctrl+KP_Add", 150}, {"ctrl+equal", 175},       {"ctrl+plus", 200},
                     {"ctrl+plus", 200}, {"ctrl+minus", 175},  {"ctrl+KP_Subtract", 150}, {"ctrl+0", 100}};
        for (const auto& step : steps) {
            program.keys(QString::fromLatin1(step.keys));
            QVERIFY2(
                program.waitForZoom(step.percent),
                qPrintable(QStringLiteral("%1: not %2%").arg(QLatin1String(step.keys)).arg(step.percent)));
            const QSize size = program.windowSize();
            const QString hints =
                QString::fromUtf8(run({"xprop", "-id", program.windowId, "WM_NORMAL_HINTS"}));
            QVERIFY2(hints.contains(
                         QStringLiteral("minimum size: %1 by %2").arg(size.width()).arg(size.height())) &&
                         hints.contains(
                             QStringLiteral("maximum size: %1 by %2").arg(size.width()).arg(size.height())),
                     qPrintable(hints));
            // The window may take its new size before it has painted at it, the more so on a
            // loaded machine: the ink is measured until it sits in proportion or time runs out.
            const qreal factor = step.percent / 100.0;
            qreal digitOff = 0;
            qreal textOff = 0;
            const auto inProportion = [&] {
                const QImage screen = program.shot();
                digitOff = offProportion(inkBounds(screen, program.zoomed(cell).translated(program.origin)),
                                         digitAtNormal, factor);
                textOff = offProportion(inkBounds(screen, program.zoomed(line).translated(program.origin)),
                                        textAtNormal, factor);
                return digitOff <= 2 && textOff <= 2;
            };
            const bool proportionate = QTest::qWaitFor(inProportion, patienceMs);
            qInfo("%d%%: %dx%d, digit %.2f px and listing text %.2f px from proportion", step.percent,
                  size.width(), size.height(), digitOff, textOff);
            QVERIFY2(proportionate, qPrintable(QStringLiteral("%1 and %2").arg(digitOff).arg(textOff)));
        }
        QCOMPARE(program.yellowLine(), 8);
    }

    // At 200% every key does what it does at 100%.
    void keysAtDoubleZoom()
    {
        X11Program program;
        QVERIFY(program.start({}, {QStringLiteral("--zoom"), QStringLiteral("200")}));
        QVERIFY(program.waitForZoom(200));
        program.click(Place::screenArea());
        program.keys(QStringLiteral("F5"));
        QVERIFY(program.waitForLine(6) >= 0);
        program.keys(QStringLiteral("F8"));
        QVERIFY(program.waitForLine(7) >= 0);
        program.keys(QStringLiteral("F6"));
        QVERIFY(program.waitForLine(0) >= 0);
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStart bbAuto"));
        program.keys(QStringLiteral("F7"));
        QVERIFY(program.waitForLine(6) >= 0);
        QVERIFY(program.waitForLine(7, patienceMs) >= 0);
        program.keys(QStringLiteral("F6"));
        QVERIFY(program.waitForLine(0) >= 0);
        run({"xclip", "-selection", "clipboard"}, "before");
        program.keys(QStringLiteral("ctrl+c"));
        QVERIFY(QTest::qWaitFor([&] { return clipboard() == listing; }, patienceMs));
    }

    // Every key with a Russian layout active, pressed where it lies on the keyboard as a
    // Russian user presses it: with a Latin layout beside it, as Russian desktops have
    // it, Russian the current one; Russian alone; and the US layout for comparison.
    void keysUnderARussianLayout_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("keyC"); // what the key with C on it types
        QTest::newRow("ru,us") << QStringLiteral("ru,us") << QStringLiteral("с");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("с");
        QTest::newRow("us") << QStringLiteral("us") << QStringLiteral("c");
    }
    void keysUnderARussianLayout()
    {
        QFETCH(QString, layouts);
        QFETCH(QString, keyC);
        const PhysicalKeyboard keyboard;
        QVERIFY(PhysicalKeyboard::load(layouts));
        {
            QLineEdit field;
            field.show();
            QVERIFY(QTest::qWaitForWindowExposed(&field));
            run({"xdotool", "windowfocus", "--sync", QString::number(field.winId())});
            QVERIFY(QTest::qWaitForWindowActive(&field));
            keyboard.press(QStringLiteral("c"));
            QVERIFY(QTest::qWaitFor([&] { return !field.text().isEmpty(); }));
            QCOMPARE(field.text(), keyC);
        }

        X11Program program;
        QVERIFY(program.start());
        program.click(Place::screenArea());
        // The window zooms under the pointer: left on it, the pointer would come to rest
        // on a button, whose tooltip may cover the listing.
        run({"xdotool", "mousemove", "0", "0"});
        const auto pressShows = [&](const QString& keys, int line) {
            keyboard.press(keys);
            return program.waitForLine(line, patienceMs) >= 0;
        };
        QVERIFY(pressShows(QStringLiteral("F5"), 6));
        QCOMPARE(enabledButtons(program), QStringLiteral("bbNext bbStop bbPauseAuto"));
        QVERIFY(pressShows(QStringLiteral("F8"), 7));
        QVERIFY(pressShows(QStringLiteral("F8"), 8));
        QVERIFY(pressShows(QStringLiteral("BackSpace"), 7));
        QVERIFY(pressShows(QStringLiteral("ctrl+z"), 6));
        QVERIFY(pressShows(QStringLiteral("F8"), 7));
        run({"xclip", "-selection", "clipboard"}, "before");
        QVERIFY(QTest::qWaitFor([&] { return clipboard() == "before"; }, patienceMs));
        keyboard.press(QStringLiteral("ctrl+shift+c"));
        QThread::msleep(200); // time to do harm: with Shift the key is no shortcut
        QCOMPARE(clipboard(), QByteArray("before"));
        keyboard.press(QStringLiteral("ctrl+c"));
        QVERIFY(QTest::qWaitFor([&] { return clipboard() == listing; }, patienceMs));
        QVERIFY(pressShows(QStringLiteral("F6"), 0));
        QCOMPARE(enabledButtons(program), QStringLiteral("bbStart bbAuto"));

        // The pace: plus (Shift and the = key) before the run makes it 0.5 s, shown by
        // the Auto button; minus and the keypad's minus then make it 2 s, = and the
        // keypad's plus 0.5 s again, each from the next step.
        keyboard.press(QStringLiteral("shift+equal"));
        QVERIFY(QTest::qWaitFor([&] { return paceNoticeShows(program); }, patienceMs));
        // Each step timed from F7, so that a late look at one step cannot make the next
        // look early.
        QElapsedTimer sinceAuto;
        sinceAuto.start();
        keyboard.press(QStringLiteral("F7"));
        QVERIFY(program.waitForLine(6) >= 0);
        const qint64 showsStep = sinceAuto.elapsed();
        const struct
        {
            const char* keys;
            int line;
            int due;
        } paces[] = {{"", 7, 500}, {"minus KP_Subtract", 8, 2500}, {"equal KP_Add", 7, 3000}};
        for (const auto& pace : paces) {
            if (*pace.keys)
                keyboard.press(QString::fromLatin1(pace.keys));
            QVERIFY(program.waitForLine(pace.line, patienceMs) >= 0);
            const qint64 took = sinceAuto.elapsed();
            QVERIFY2(took >= pace.due - 50 && took - showsStep < pace.due + 300,
                     qPrintable(QStringLiteral("line %1 after %2 ms, due at %3; %4 ms to show a step")
                                    .arg(pace.line)
                                    .arg(took)
                                    .arg(pace.due)
                                    .arg(showsStep)));
        }
        // Pause leaves the steps to Next, whose image comes back.
        keyboard.press(QStringLiteral("Pause"));
        QVERIFY(QTest::qWaitFor(
            [&] { return program.buttonShowsImage(program.shot(), QStringLiteral("bbNext")); }, patienceMs));
        const int paused = program.yellowLine();
        QThread::msleep(1000);
        QCOMPARE(program.yellowLine(), paused);

        const struct
        {
            const char* keys;
            int percent;
        } zooms[] = {{"ctrl+shift+equal", 125}, {"ctrl+equal", 150},       {"ctrl+KP_Add", 175},
                     {"ctrl+minus", 150},       {"ctrl+KP_Subtract", 125}, {"ctrl+0", 100}};
        for (const auto& zoom : zooms) {
            keyboard.press(QString::fromLatin1(zoom.keys));
            QVERIFY2(
                program.waitForZoom(zoom.percent),
                qPrintable(QStringLiteral("%1: not %2%").arg(QLatin1String(zoom.keys)).arg(zoom.percent)));
        }
        QVERIFY2(
            program.waitForLine(paused) >= 0,
            qPrintable(QStringLiteral("line %1 on yellow, %2 when paused; buttons %3; the window at %4,%5")
                           .arg(program.yellowLine())
                           .arg(paused)
                           .arg(enabledButtons(program))
                           .arg(program.origin.x())
                           .arg(program.origin.y())));
    }
};

QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
