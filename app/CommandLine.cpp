// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Echoed.h"
#include "TextOutput.h"
#include "window/KeyBindings.h"
#include "window/ZoomSteps.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

namespace {
// The command line's words, in the language of the translation loaded for it.
class Words
{
    // Puts tr() in the translation context "CommandLine", not "Words", so a translation has to be
    // filed under that context to be found.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The options QGuiApplication, QApplication and the X11 platform take, with and without
// a value; they are theirs to read.
const char* const qtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowicon",
                                          "icon",
                                          "qwindowtitle",
                                          "title",
                                          "session",
                                          "display",
                                          "name",
                                          "visual",
                                          "style",
                                          "stylesheet"};
const char* const qtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Registers Qt's options so that parse() does not report them as unknown. The two tables must stay
// apart: if "platform" were a switch, the "xcb" of "-platform xcb" would become a positional
// argument and be refused.
void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : qtOptionsWithValue) {
        // The non-empty value name is what makes the parser expect a value after the option.
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

int answer(const QString& text)
{
    printAnswer(text);
    return EXIT_SUCCESS;
}

// The window's keys, one a line, in the language of the rest of the help.
QString keyList(KeyLanguage language)
{
    // A first pass finds the longest key text, so that the second can pad every line to one
    // column.
    qsizetype widest = 0;
    for (const KeyBinding& binding : keyBindings())
        widest = std::max(widest, keyNames(binding, language).size());
    QStringList lines;
    for (const KeyBinding& binding : keyBindings()) {
        const QString does =
            language == KeyLanguage::Russian ? binding.does : QString::fromLatin1(binding.summary);
        // The negative width pads on the right: with a widest of 6, "F8" is followed by four
        // spaces.
        lines << QStringLiteral("  %1  %2").arg(keyNames(binding, language), -int(widest)).arg(does);
    }
    return lines.join(QLatin1Char('\n'));
}

// The three-argument arg() fills all places in one pass, so a "%3" typed by the user and repeated
// in the mistake is not replaced by the help text.
int refuse(const QString& mistake, const QCommandLineParser& parser)
{
    printMistake(
        QStringLiteral("%1: %2\n%3").arg(QCoreApplication::applicationName(), mistake, parser.helpText()));
    return EXIT_FAILURE;
}
} // namespace

// Sets up the parser in full, since the help text is built from it, then lets the first check that
// applies decide the result. As parsing comes first, "--help" with an unknown option is refused,
// while "--help" with a bad --zoom value still prints the help.
std::variant<StartOptions, int> readCommandLine(const QStringList& arguments, KeyLanguage language)
{
    const QString orWord = Words::tr(" or ");
    // What --values takes, for its help and its mistakes.
    const QString valuesForm = Words::tr("five values from %1 to %2 joined by commas (such as 2,3,4,5,2)")
                                   .arg(ChosenValues::lowest)
                                   .arg(ChosenValues::highest);
    // The mode set below also applies to the program's own options: "-zoom" works like "--zoom",
    // and "-hv" is one unknown name, not -h and -v together.
    QCommandLineParser parser;
    // Qt's own options are single-dash words, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Words::tr("Watch a Pascal program find the maximum of an array, one statement at a time.") +
        QStringLiteral("\n\n") + Words::tr("Keys in the window:") + QLatin1Char('\n') + keyList(language));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Show the version and exit."));
    // The default lets a start without --zoom go through the same check as a typed value, so it
    // must be a step that stepNamed() accepts.
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        Words::tr("Open the window at PERCENT of its size: %1.").arg(ZoomSteps::stepList(orWord)),
        Words::tr("PERCENT"), QString::number(ZoomSteps::normal));
    const QCommandLineOption pace(
        QStringLiteral("pace"),
        Words::tr("Run automatically at one step every SECONDS: %1.").arg(Pace::stepList(orWord)),
        Words::tr("SECONDS"));
    const QCommandLineOption values(
        QStringLiteral("values"),
        Words::tr("Have every run draw VALUES instead of random ones: %1.").arg(valuesForm),
        Words::tr("VALUES"));
    parser.addOptions({help, version, zoom, pace, values});
    addQtOptions(parser);

    // parse() only reports failure, where process() would print its own message and exit.
    if (!parser.parse(arguments)) {
        // This list is empty for other errors, such as an option missing its value; then the
        // parser's own text is used.
        const QStringList unknown = parser.unknownOptionNames();
        return refuse(unknown.isEmpty() ? parser.errorText()
                                        : Words::tr("Unknown option '%1'.").arg(echoed(unknown.first())),
                      parser);
    }
    if (parser.isSet(help))
        return answer(parser.helpText());
    if (parser.isSet(version))
        return answer(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            Words::tr("unexpected argument '%1'.").arg(echoed(parser.positionalArguments().first())), parser);
    // If the option is repeated, value() gives the last one.
    const std::optional<int> percent = ZoomSteps::stepNamed(parser.value(zoom));
    if (!percent)
        return refuse(Words::tr("--zoom takes %1, not '%2'.")
                          .arg(ZoomSteps::stepList(orWord), echoed(parser.value(zoom))),
                      parser);
    // --pace has no default value, so its absence is handled here and cannot lead to a refusal.
    const std::optional<Pace::Interval> interval =
        parser.isSet(pace) ? Pace::stepNamed(parser.value(pace)) : Pace::normal;
    if (!interval)
        return refuse(
            Words::tr("--pace takes %1, not '%2'.").arg(Pace::stepList(orWord), echoed(parser.value(pace))),
            parser);
    // Stays empty only when --values is not given, because unreadable values are refused.
    std::optional<ChosenValues> chosen;
    if (parser.isSet(values)) {
        chosen = ChosenValues::read(parser.value(values));
        if (!chosen)
            return refuse(
                Words::tr("--values takes %1, not '%2'.").arg(valuesForm, echoed(parser.value(values))),
                parser);
    }
    // Both optionals hold a value here, since the empty cases have returned. The lookups by name
    // rely on addQtOptions() having registered these two options.
    return StartOptions{*percent, *interval, chosen, parser.value(QStringLiteral("display")),
                        parser.value(QStringLiteral("platform"))};
}
