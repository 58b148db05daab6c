// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "Layout.h"
#include "Zoom.h"
#include "widgets/Announcement.h"
#include "widgets/Clipboard.h"
#include "widgets/Colors.h"
#include "widgets/EmbossedLabel.h"
#include "widgets/FocusRules.h"
#include "widgets/LabelColors.h"
#include "widgets/Look.h"
#include "widgets/OutputScreen.h"
#include "widgets/PanelRole.h"
#include "widgets/PictureButton.h"
#include "widgets/StepTimer.h"
#include "widgets/WindowsMetrics.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>
#include <utility>

namespace {
const QString windowCaption =
    QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве");
const QString refusedMessage = QStringLiteral("Out of system resources.");
const QString listingLineEnd = QStringLiteral("\r\n");
// How long a new pace stays shown by the Auto button.
constexpr int paceShownFor = 2000; // ms

// Where the letters of the window's Ctrl shortcuts lie on the keyboard, by the key codes
// XKB gives them under X11 and Wayland (Linux's input codes plus 8).
const std::pair<quint32, Qt::Key> shortcutLetterKeys[] = {{54, Qt::Key_C}, {52, Qt::Key_Z}};

// Ctrl and the key that carries one of those letters, when the active layout puts a
// letter of another script there and the keyboard has no Latin layout for Qt to find
// the letter in (Russian alone). Windows knows the letter by the key's virtual-key code.
std::optional<QKeySequence> shortcutByKeyPlace(const QKeyEvent& event)
{
    const QString platform = QGuiApplication::platformName();
    const bool xkbKeyCodes = platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
    const bool letterBeyondLatin = event.key() > 0xff && event.key() < Qt::Key_Escape;
    if (!xkbKeyCodes || !letterBeyondLatin || event.modifiers() != Qt::ControlModifier)
        return std::nullopt;
    for (const auto& [code, letter] : shortcutLetterKeys) {
        if (event.nativeScanCode() == code)
            return QKeySequence(Qt::CTRL | letter);
    }
    return std::nullopt;
}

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
    label->setAccessibleName(QStringLiteral("Строка %1: %2").arg(line).arg(text.trimmed()));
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
    : run(std::move(random), startPace, announcementOverhead())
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
    auto* commandBar =
        createPanel(this, QStringLiteral("Panel6"), Layout::commandPanel, QStringLiteral("Команды"));
    auto* credit =
        named(new QLabel(QStringLiteral("Учебная программа, 2026"), commandBar), QStringLiteral("Label9"));
    credit->setGeometry(Layout::creditLine);
    setFontPlacedByWindowsAscent(credit, tahoma(Layout::defaultFontSize));

    stepTimer = named(new StepTimer(this), QStringLiteral("Timer1"));
    stepTimer->setInterval(run.pace().interval());
    connect(stepTimer, &StepTimer::timeout, this, &MainWindow::stepOnTick);

    shown.screen->setFocus();
    createButtons(commandBar);
    view = std::make_unique<PictureView>(shown);
    zoom = std::make_unique<Zoom>(this);
    createActions();
    view->draw(run.picture());
    enableButtons();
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
    auto* panel =
        createPanel(variables, QStringLiteral("Panel5"), Layout::screenPanel, QStringLiteral("Экран"));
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
    struct Button
    {
        PictureButton* MainWindow::*field;
        const char* name;
        const char* caption;
        const char* picture;
        QRect place;
        const char* toolTip;
        // What a screen reader says of the button: the tooltip's words and every key that
        // does this button's work or has no button of its own, with no brackets or colons,
        // which a screen reader names aloud.
        const char* spoken;
        Command command;
    };
    // In their tab order, which differs from their order on the bar.
    static const Button buttons[] = {
        {&MainWindow::nextButton, "bbNext", "Next", "next", Layout::nextButton,
         "Выполнить следующий оператор (F8)",
         "Выполнить следующий оператор, клавиша F8. Шаг назад, Ctrl+Z или Backspace. Шаг полностью, F9.",
         &Run::next},
        {&MainWindow::startButton, "bbStart", "Start", "start", Layout::startButton,
         "Начать пошаговое выполнение (F5)", "Начать пошаговое выполнение, клавиша F5.", &Run::start},
        {&MainWindow::stopButton, "bbStop", "Stop", "stop", Layout::stopButton, "Остановить выполнение (F6)",
         "Остановить выполнение, клавиша F6.", &Run::stop},
        {&MainWindow::autoButton, "bbAuto", "Auto", "auto", Layout::autoButton,
         "Выполнять автоматически, по оператору в секунду (F7)",
         "Выполнять автоматически, по оператору в секунду, клавиша F7. Минус медленнее, плюс быстрее.",
         &Run::startAutomatic},
        {&MainWindow::pauseButton, "bbPauseAuto", "Pause", "pause", Layout::pauseButton,
         "Переключить автоматическое и пошаговое выполнение",
         "Переключить автоматическое и пошаговое выполнение, клавиша Pause. Минус медленнее, плюс быстрее. "
         "Шаг назад, Ctrl+Z или Backspace. Шаг полностью, F9.",
         &Run::pause},
    };
    for (const Button& button : buttons) {
        auto* created = named(new PictureButton(QString::fromUtf8(button.caption),
                                                QString::fromUtf8(button.picture), commandBar),
                              QString::fromUtf8(button.name));
        created->setGeometry(button.place);
        created->setToolTip(QString::fromUtf8(button.toolTip));
        created->setAccessibleDescription(QString::fromUtf8(button.spoken));
        connect(created, &QPushButton::clicked, this, [this, command = button.command] { perform(command); });
        this->*button.field = created;
    }
}

void MainWindow::startZoomed(int percent)
{
    zoom->startAt(percent);
}

// Window-wide keys, seen before the focused control. A key does what a click on its
// button would do, which is nothing while the button is disabled.
void MainWindow::createActions()
{
    auto* actionList = new QObject(this);
    actionList->setObjectName(QStringLiteral("ActionList1"));
    const auto action = [this, actionList](const QString& name, const QList<QKeySequence>& keys,
                                           auto execute) {
        auto* created = new QAction(name, actionList);
        created->setObjectName(name);
        created->setShortcuts(keys);
        created->setShortcutContext(Qt::WindowShortcut);
        connect(created, &QAction::triggered, this, execute);
        addAction(created);
    };
    action(QStringLiteral("aStart"), {QKeySequence(Qt::Key_F5)}, [this] { perform(&Run::start); });
    action(QStringLiteral("AStop"), {QKeySequence(Qt::Key_F6)}, [this] { perform(&Run::stop); });
    action(QStringLiteral("aAuto"), {QKeySequence(Qt::Key_F7)}, [this] { perform(&Run::startAutomatic); });
    action(QStringLiteral("aNext"), {QKeySequence(Qt::Key_F8)}, [this] { perform(&Run::next); });
    // The keyboard's own Pause key, for those who use no mouse.
    action(QStringLiteral("aPause"), {QKeySequence(Qt::Key_Pause)}, [this] { perform(&Run::pause); });
    // Keys that send the same key code in every layout, or whose Latin letter Qt finds
    // in another layout the keyboard has, as Ctrl+Z under a Russian one; with no Latin
    // layout, keyPressEvent finds the letter by the key's place.
    action(QStringLiteral("aBack"), {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
           [this] { perform(&Run::back); });
    action(QStringLiteral("aSlower"), {QKeySequence(Qt::Key_Minus)}, [this] { changePace(&Pace::slower); });
    action(QStringLiteral("aFaster"), {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
           [this] { changePace(&Pace::faster); });
    // The step's line, statement and news, for the pupil who wants more than the news.
    action(QStringLiteral("aStepInFull"), {QKeySequence(Qt::Key_F9)},
           [this] { announce(this, stepInFull(run.picture())); });
    action(QStringLiteral("ACopyCode"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { copyListing(); });
    // Qt matches the keypad's plus and minus to these too. Ctrl+= is plus where plus
    // needs Shift.
    action(QStringLiteral("aZoomIn"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [this] { zoom->zoomIn(); });
    action(QStringLiteral("aZoomOut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoom->zoomOut(); });
    action(QStringLiteral("aZoomBack"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { zoom->zoomBack(); });
}

// A key no shortcut took and no control used. Under a layout without Latin letters the
// Ctrl shortcuts come here, and are matched by where the key lies.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<QKeySequence> shortcut = shortcutByKeyPlace(*event)) {
        for (QAction* action : actions()) {
            if (action->shortcuts().contains(*shortcut)) {
                action->trigger();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::copyListing()
{
    QStringList lines;
    for (int i = 1; i <= ListingLines; ++i)
        lines << listingLine(i);
    putOnClipboard(lines.join(listingLineEnd) + listingLineEnd, this,
                   [this] { QMessageBox::critical(this, windowTitle(), refusedMessage); });
}

// A click, a key or a tick: the run takes the command, then the window shows the result
// and tells screen readers what the step did. The timer is one-shot: re-armed here after
// each step while the run is automatic, so the pace runs from the end of a step.
void MainWindow::perform(Command command)
{
    if (const std::optional<Picture> picture = (run.*command)()) {
        view->draw(*picture);
        if (!picture->announcement.isEmpty())
            announce(this, picture->announcement);
    }
    enableButtons();
    stepTimer->setEnabled(run.isAutomatic());
}

// The wait under way moves with the pace, measured from the end of the last step. The
// new pace is shown by the Auto button for a while and told to screen readers; the
// window itself stays as it is.
void MainWindow::changePace(void (Pace::*change)())
{
    Pace& pace = run.pace();
    (pace.*change)();
    stepTimer->setInterval(pace.interval());
    const QString shown = pace.description();
    QToolTip::showText(autoButton->mapToGlobal(QPoint(0, 0)), shown, autoButton, {}, paceShownFor);
    announce(this, pace.announcement());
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
