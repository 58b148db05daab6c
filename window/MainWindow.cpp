// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "ButtonWords.h"
#include "HelpWindow.h"
#include "Layout.h"
#include "TraceWindow.h"
#include "ValuesDialog.h"
#include "WindowKeys.h"
#include "Zoom.h"
#include "widgets/Announcement.h"
#include "widgets/BriefNotice.h"
#include "widgets/Clipboard.h"
#include "widgets/Colors.h"
#include "widgets/EmbossedLabel.h"
#include "widgets/FocusRules.h"
#include "widgets/ImageButton.h"
#include "widgets/LabelColors.h"
#include "widgets/Look.h"
#include "widgets/OutputScreen.h"
#include "widgets/PanelRole.h"
#include "widgets/StepTimer.h"
#include "widgets/WindowsMetrics.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <utility>

namespace {
const QString windowCaption =
    QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве");
const QString listingLineEnd = QStringLiteral("\r\n");
const QString listingCopied = QStringLiteral("Текст программы скопирован.");
const QList<WindowCommand> autoCommands{WindowCommand::Auto, WindowCommand::Slower, WindowCommand::Faster};
// How long a new pace stays shown by the Auto button.
constexpr std::chrono::milliseconds paceShownFor{2000};

template <typename Widget> Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A panel with a one-pixel raised bevel.
QFrame* createPanel(QWidget* parent, const QString& name, const QRect& place, const QString& spokenName)
{
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    panel->setAccessibleName(spokenName);
    return panel;
}

void createCaption(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* label = named(new EmbossedLabel(caption, parent), name);
    label->setGeometry(place);
    setFontPlacedByWindowsAscent(label, tahoma(Layout::captionFontSize));
    setFontColor(label, clSilver);
    label->setEnabled(false);
}

QLabel* createListingLine(QWidget* parent, int line)
{
    const QString text = listingLine(line);
    auto* label = named(new QLabel(text, parent), QStringLiteral("code%1").arg(line));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry({Layout::listingLines[line - 1], Layout::listingLineSize});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontPlacedByWindowsAscent(label, tahoma(Layout::listingFontSize, true));
    label->setAccessibleName(QStringLiteral("Строка %1, %2").arg(line).arg(text.trimmed()));
    setBackground(label, clWhite);
    setFontColor(label, clBlack);
    return label;
}

// Empty until the first picture is drawn in it.
QLabel* createValueBox(QWidget* parent, const QString& name, QPoint place)
{
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry({place, Layout::valueBoxSize});
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFontPlacedByWindowsAscent(label, tahoma(Layout::valueFontSize));
    setBackground(label, clInfoBk());
    setFontColor(label, clMaroon);
    return label;
}

} // namespace

MainWindow::MainWindow(RandomDraw random, Pace::Interval startPace, const std::optional<ChosenValues>& values)
    : run(std::move(random), startPace)
{
    run.chooseValues(values);
    showPanelsAsGroupings();
    setWindowTitle(windowCaption);
    setWindowIconText(windowCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Layout::client);
    setFont(tahoma(Layout::defaultFontSize));
    QPalette face = palette();
    face.setColor(QPalette::Window, clBtnFace());
    face.setColor(QPalette::WindowText, clWindowText());
    setPalette(face);

    PictureView::Controls shown;
    createListing(shown);
    createVariables(shown);
    auto* commandBar = createPanel(this, QStringLiteral("Panel6"), Layout::commandPanel, QString());
    auto* credit =
        named(new QLabel(QStringLiteral("Учебная программа, 2026"), commandBar), QStringLiteral("Label9"));
    credit->setGeometry(Layout::creditLine);
    setFontPlacedByWindowsAscent(credit, tahoma(Layout::defaultFontSize));
    paceNotice = named(new BriefNotice(commandBar), QStringLiteral("paceNotice"));
    paceNotice->setGeometry(Layout::paceNotice);
    setFontPlacedByWindowsAscent(paceNotice, tahoma(Layout::noticeFontSize));
    paceNotice->setText(run.pace().description());

    stepTimer = named(new StepTimer(this), QStringLiteral("Timer1"));
    followPace();
    connect(stepTimer, &StepTimer::timeout, this, &MainWindow::stepOnTick);

    shown.screen->setFocus();
    createButtons(commandBar);
    view = std::make_unique<PictureView>(shown);
    zoom = std::make_unique<Zoom>(this);
    connect(new WindowKeys(this), &WindowKeys::pressed, this, &MainWindow::performKey);
    view->draw(run.picture());
    enableButtons();

    traceWindow = std::make_unique<TraceWindow>();
    traceWindow->showDrawnByNewRuns(run.chosenValues());
    connect(traceWindow.get(), &TraceWindow::commandPressed, this, &MainWindow::performKey);
}

MainWindow::~MainWindow() = default;

void MainWindow::createListing(PictureView::Controls& shown)
{
    auto* panel =
        createPanel(this, QStringLiteral("Panel1"), Layout::listingPanel, QStringLiteral("Программа"));
    setBackground(panel, clWhite);
    for (int line = 1; line <= ListingLines; ++line)
        shown.listingLines[line] = createListingLine(panel, line);
}

// The array's cells, X, the screen and MAX, in the order a screen reader meets them.
void MainWindow::createVariables(PictureView::Controls& shown)
{
    auto* panel = createPanel(this, QStringLiteral("Panel2"), Layout::variablesPanel,
                              QStringLiteral("Переменные и экран"));
    auto* array =
        createPanel(panel, QStringLiteral("Panel3"), Layout::arrayPanel, QStringLiteral("Массив M"));
    createCaption(array, QStringLiteral("Label6"), QStringLiteral("Массив M:"), Layout::arrayCaption);
    for (int i = 1; i <= Cells; ++i) {
        shown.cellBoxes[i] = createValueBox(array, QStringLiteral("m%1").arg(i), Layout::cellBoxes[i - 1]);
        auto* index = named(new QLabel(QString::number(i), array), QStringLiteral("Label%1").arg(i));
        index->setGeometry({Layout::indexLabels[i - 1], Layout::indexLabelSize});
        index->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setFontPlacedByWindowsAscent(index, tahoma(Layout::captionFontSize));
        setFontColor(index, clSilver);
    }

    auto* x = createPanel(panel, QStringLiteral("Panel4"), Layout::xPanel, QStringLiteral("Переменная X"));
    createCaption(x, QStringLiteral("Label7"), QStringLiteral("X:"), Layout::xCaption);
    shown.xBox = createValueBox(x, QStringLiteral("xx"), Layout::xBox);

    shown.screen = createScreen(panel);

    auto* max =
        createPanel(panel, QStringLiteral("Panel7"), Layout::maxPanel, QStringLiteral("Переменная MAX"));
    createCaption(max, QStringLiteral("Label10"), QStringLiteral("MAX:"), Layout::maxCaption);
    shown.maxBox = createValueBox(max, QStringLiteral("lMax"), Layout::maxBox);
}

OutputScreen* MainWindow::createScreen(QWidget* variables)
{
    auto* panel = createPanel(variables, QStringLiteral("Panel5"), Layout::screenPanel, QString());
    createCaption(panel, QStringLiteral("Label8"), QStringLiteral("Экран:"), Layout::screenCaption);
    auto* screen = named(new OutputScreen(panel), QStringLiteral("Memo1"));
    screen->setGeometry(Layout::screen);
    screen->setAccessibleName(QStringLiteral("Экран"));
    screen->setFont(tahoma(Layout::screenFontSize, true));
    QPalette cream = screen->palette();
    cream.setColor(QPalette::Base, clCream);
    cream.setColor(QPalette::Text, clWindowText());
    screen->setPalette(cream);
    return screen;
}

void MainWindow::createButtons(QWidget* commandBar)
{
    using ButtonField = ImageButton* MainWindow::*;
    struct Button
    {
        ButtonField field;
        const char* name;
        const char* caption;
        const char* image;
        QRect place;
        // Its own command first, then the keys' commands that belong with it.
        QList<WindowCommand> commands;
        Command command;
    };
    // In their tab order, which differs from their order on the bar.
    static const Button buttons[] = {
        {&MainWindow::nextButton,
         "bbNext",
         "Next",
         "next",
         Layout::nextButton,
         {WindowCommand::Next, WindowCommand::Back, WindowCommand::StepInFull},
         &Run::next},
        {&MainWindow::startButton,
         "bbStart",
         "Start",
         "start",
         Layout::startButton,
         {WindowCommand::Start},
         &Run::start},
        {&MainWindow::stopButton,
         "bbStop",
         "Stop",
         "stop",
         Layout::stopButton,
         {WindowCommand::Stop},
         &Run::stop},
        {&MainWindow::autoButton, "bbAuto", "Auto", "auto", Layout::autoButton, autoCommands,
         &Run::startAutomatic},
        {&MainWindow::pauseButton,
         "bbPauseAuto",
         "Pause",
         "pause",
         Layout::pauseButton,
         {WindowCommand::Pause, WindowCommand::Slower, WindowCommand::Faster, WindowCommand::Back,
          WindowCommand::StepInFull},
         &Run::pause},
    };
    for (const Button& button : buttons) {
        auto* created = named(
            new ImageButton(QString::fromUtf8(button.caption), QString::fromUtf8(button.image), commandBar),
            QString::fromUtf8(button.name));
        created->setGeometry(button.place);
        created->setToolTip(buttonToolTip(button.commands));
        created->setAccessibleDescription(buttonDescription(button.commands));
        connect(created, &QPushButton::clicked, this, [this, command = button.command] { perform(command); });
        this->*button.field = created;
        buttonCommands << ButtonCommand{button.commands.first(), created->text()};
    }
    describePace();
    describeValues();
}

// Auto's words name the pace it runs at.
void MainWindow::describePace()
{
    const QString pace = run.pace().perStep();
    autoButton->setToolTip(buttonToolTip(autoCommands, pace));
    autoButton->setAccessibleDescription(buttonDescription(autoCommands, pace));
}

// Start's words name the values the teacher chose, so that they show wherever the
// window does, on hovering Start or tabbing to it; random ones leave its words as they are.
void MainWindow::describeValues()
{
    const std::optional<ChosenValues>& chosen = run.chosenValues();
    const QString values = chosen ? chosen->named() : QString();
    startButton->setToolTip(buttonToolTip({WindowCommand::Start}, values));
    startButton->setAccessibleDescription(buttonDescription({WindowCommand::Start}, values));
}

void MainWindow::startZoomed(int percent)
{
    zoom->startAt(percent);
    tellHelp();
    traceWindow->zoomTo(zoom->percent());
}

// A key does what a click on its button would do, which is nothing while the button is
// disabled.
void MainWindow::performKey(WindowCommand command)
{
    switch (command) {
    case WindowCommand::Start:
        return perform(&Run::start);
    case WindowCommand::Next:
        return perform(&Run::next);
    case WindowCommand::Stop:
        return perform(&Run::stop);
    case WindowCommand::Auto:
        return perform(&Run::startAutomatic);
    case WindowCommand::Pause:
        return perform(&Run::pause);
    case WindowCommand::Back:
        return perform(&Run::back);
    case WindowCommand::Slower:
        return changePace(&Pace::slower);
    case WindowCommand::Faster:
        return changePace(&Pace::faster);
    case WindowCommand::StepInFull:
        return announce(this, stepInFull(run.picture()));
    case WindowCommand::SpeechForm:
        return perform(&Run::switchSpeechForm);
    case WindowCommand::Copy:
        return copyListing();
    case WindowCommand::ZoomIn:
        return zoomBy(&Zoom::zoomIn);
    case WindowCommand::ZoomOut:
        return zoomBy(&Zoom::zoomOut);
    case WindowCommand::ZoomBack:
        return zoomBy(&Zoom::zoomBack);
    case WindowCommand::Help:
        return openHelp();
    case WindowCommand::ChooseValues:
        return chooseValues();
    case WindowCommand::TraceTable:
        return showTraceWindow();
    }
}

// The help and the trace window zoom with this one; the trace window stays beside it.
void MainWindow::zoomBy(void (Zoom::*step)())
{
    (zoom.get()->*step)();
    tellHelp();
    traceWindow->zoomTo(zoom->percent());
    if (traceWindow->isVisible())
        traceWindow->placeBeside(this);
}

void MainWindow::openHelp()
{
    if (!help) {
        help = std::make_unique<HelpWindow>(helpText(buttonCommands), this);
        connect(help.get(), &HelpWindow::keyPressed, this, &MainWindow::performKey);
    }
    tellHelp();
    help->open();
}

void MainWindow::tellHelp()
{
    if (!help)
        return;
    help->showNow(helpNow(run.pace().perStep(), zoom->percent()));
    help->zoomTo(zoom->percent());
}

// The boxes offer the values chosen, or else the last run's, so that a run of random
// values can be played again.
void MainWindow::chooseValues()
{
    auto* dialog = new ValuesDialog(run.chosenValues(), run.valuesDrawn(), this);
    // A window of its own takes no font from its parent: it is zoomed as this one is.
    dialog->setFont(font());
    connect(dialog, &ValuesDialog::valuesChosen, this, &MainWindow::showValuesChosen);
    dialog->open();
}

void MainWindow::showValuesChosen(const std::optional<ChosenValues>& values)
{
    run.chooseValues(values);
    describeValues();
    traceWindow->showDrawnByNewRuns(values);
    announce(this, drawnByNewRuns(values) + QLatin1Char('.'));
}

// Opens the table beside this window with the keyboard's focus in it; from there the
// same key comes back here.
void MainWindow::showTraceWindow()
{
    if (traceWindow->isActiveWindow())
        return activateWindow();
    showTrace();
    traceWindow->placeBeside(this);
    traceWindow->show();
    traceWindow->raise();
    traceWindow->activateWindow();
}

// The listing marks the step of the table's last row while it shows a line on yellow.
void MainWindow::showTrace()
{
    traceWindow->showTrace(run.trace(), run.picture().currentLine != 0);
}

void MainWindow::copyListing()
{
    QStringList lines;
    for (int i = 1; i <= ListingLines; ++i)
        lines << listingLine(i);
    putOnClipboard(
        {lines.join(listingLineEnd) + listingLineEnd, {}}, this, [this] { announce(this, listingCopied); },
        [this] { QMessageBox::critical(this, windowTitle(), clipboardRefused); });
}

// A click, a key or a tick: the run takes the command, then the window shows the result
// and tells screen readers what the step did. The timer is one-shot: re-armed here after
// each step while the run is automatic, so the pace runs from the end of a step.
void MainWindow::perform(Command command)
{
    if (const std::optional<Picture> picture = (run.*command)()) {
        view->draw(*picture);
        showTrace();
        if (!picture->announcement.isEmpty())
            announce(this, picture->announcement);
    }
    enableButtons();
    stepTimer->setEnabled(run.isAutomatic());
}

// The wait under way moves with the pace, measured from the end of the last step. The
// new pace is shown for a while beside the buttons, where it covers none of them, and
// told to screen readers.
void MainWindow::changePace(void (Pace::*change)())
{
    Pace& pace = run.pace();
    (pace.*change)();
    followPace();
    paceNotice->showFor(pace.description(), paceShownFor);
    describePace();
    tellHelp();
    announce(this, pace.announcement());
}

// The run holds the pace; the timer takes its interval from it here alone, at the start
// and after every change.
void MainWindow::followPace()
{
    stepTimer->setInterval(run.pace().interval());
}

void MainWindow::stepOnTick()
{
    stepTimer->setEnabled(false);
    perform(&Run::tick);
}

void MainWindow::enableButtons()
{
    const ButtonStates enabled = run.buttons();
    setEnabledDroppingFocus(startButton, enabled.start);
    setEnabledDroppingFocus(nextButton, enabled.next);
    setEnabledDroppingFocus(stopButton, enabled.stop);
    setEnabledDroppingFocus(autoButton, enabled.automatic);
    setEnabledDroppingFocus(pauseButton, enabled.pause);
}
