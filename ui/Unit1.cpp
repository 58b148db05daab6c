// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "platform/Colors.h"
#include "platform/EmbossedLabel.h"
#include "platform/LabelColors.h"
#include "platform/Look.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TTimer.h"
#include "platform/WindowsMetrics.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
const QString windowCaption =
    QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве");
// The panels fill this area exactly: 398 + 451 = 849 across, and 509 + 53 = 562 down.
constexpr QSize clientSize{849, 562};

constexpr int defaultFontSize = 11;
constexpr int listingFontSize = 24;
constexpr int valueFontSize = 64;
constexpr int captionFontSize = 19;
constexpr int screenFontSize = 27;

// The labels are 33 high but stand 29 or 30 apart, so each overlaps the next by 3 or 4 pixels. Qt
// stacks later siblings on top, so the order of creation decides which label covers the shared
// strip.
constexpr QSize listingLineSize{370, 33};
constexpr QSize valueBoxSize{81, 81};
constexpr QSize indexLabelSize{25, 23};

// A pointer to member tells the creating loop which field of the form receives the label, so a row
// of the table is all that a line needs. Places are relative to Panel1.
struct ListingLine
{
    QLabel* TForm1::*field;
    const char* caption;
    QPoint place;
};

// The visualised program, one label per line.
const ListingLine listing[] = {
    {&TForm1::code1, "program lab1;", {4, -3}},
    {&TForm1::code2, "var", {4, 26}},
    {&TForm1::code3, "  m: array[1..5] of integer;", {4, 56}},
    {&TForm1::code4, "  x, max: integer;", {4, 86}},
    {&TForm1::code5, "begin", {4, 116}},
    {&TForm1::code6, "  randomize;", {4, 146}},
    {&TForm1::code7, "  for x := 1 to 5 do ", {3, 175}},
    {&TForm1::code8, "    m[x] := random(4)+2;", {4, 205}},
    {&TForm1::code9, "  for x := 1 to 5 do ", {4, 235}},
    {&TForm1::code10, "    write(m[x]:5);", {4, 265}},
    {&TForm1::code11, "  writeln;", {4, 295}},
    {&TForm1::code12, "  max := m[1];", {4, 324}},
    {&TForm1::code13, "  for x := 2 to 5 do", {4, 354}},
    {&TForm1::code14, "    if m[x] > max then", {4, 384}},
    {&TForm1::code15, "      max  :=  m[x];", {4, 414}},
    {&TForm1::code16, "  writeln('Максимум = ', max);", {4, 444}},
    {&TForm1::code17, "end.", {4, 474}},
};

// One array element: its value box and the index digit beneath it, both placed relative to Panel3.
struct Cell
{
    QLabel* TForm1::*value;
    QLabel* TForm1::*index;
    QPoint valuePlace;
    QPoint indexPlace;
};

const Cell cells[] = {
    {&TForm1::m1, &TForm1::Label1, {6, 30}, {32, 117}},
    {&TForm1::m2, &TForm1::Label2, {92, 30}, {120, 117}},
    {&TForm1::m3, &TForm1::Label3, {179, 30}, {208, 117}},
    {&TForm1::m4, &TForm1::Label4, {265, 30}, {296, 117}},
    {&TForm1::m5, &TForm1::Label5, {352, 30}, {376, 117}},
};

// The texts are plain UTF-8 literals, turned into QString when the button is made. The place is
// relative to Panel6, and the handler is a member function that receives the button as its
// argument.
struct Button
{
    TBitBtn* TForm1::*field;
    const char* name;
    const char* caption;
    const char* picture;
    QRect place;
    const char* toolTip;
    void (TForm1::*click)(QObject*);
};

// In their tab order, which differs from their order on the bar.
const Button buttons[] = {
    {&TForm1::bbNext,
     "bbNext",
     "Next",
     "next",
     {83, 6, 75, 43},
     "Выполнить следующий оператор (F8)",
     &TForm1::bbNextClick},
    {&TForm1::bbStart,
     "bbStart",
     "Start",
     "start",
     {2, 6, 81, 43},
     "Начать пошаговое выполнение (F5)",
     &TForm1::bbStartClick},
    {&TForm1::bbStop,
     "bbStop",
     "Stop",
     "stop",
     {158, 6, 75, 43},
     "Остановить выполнение (F6)",
     &TForm1::bbStopClick},
    {&TForm1::bbAuto,
     "bbAuto",
     "Auto",
     "auto",
     {237, 6, 81, 43},
     "Выполнять автоматически, по оператору в секунду (F7)",
     &TForm1::bbAutoClick},
    {&TForm1::bbPauseAuto,
     "bbPauseAuto",
     "Pause",
     "pause",
     {317, 6, 81, 43},
     "Переключить автоматическое и пошаговое выполнение",
     &TForm1::bbPauseAutoClick},
};

// Hands back the same pointer with its type kept, so a widget can be created, named and stored in
// one expression. The names matter beyond debugging: FormCreate finds the labels by them.
template <typename Widget> Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A panel with a one-pixel raised bevel. Children are placed relative to its outer
// corner, so an opaque child may cover the bevel.
QFrame* createPanel(QWidget* parent, const QString& name, const QRect& place, const QString& spokenName)
{
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    panel->setAccessibleName(spokenName);
    return panel;
}

EmbossedLabel* createCaption(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* label = named(new EmbossedLabel(caption, parent), name);
    label->setGeometry(place);
    setFontPlacedAsDesigned(label, tahoma(captionFontSize));
    setFontColor(label, clSilver);
    label->setEnabled(false);
    return label;
}

// The line number counts from 1 and becomes part of the object name, "code1" onwards, which
// FormCreate looks up later.
QLabel* createListingLine(QWidget* parent, int line, const QString& caption, QPoint place)
{
    auto* label = named(new QLabel(caption, parent), QStringLiteral("code%1").arg(line));
    // Plain text stops Qt from guessing whether a line of the program is markup, and keeps the
    // leading spaces that show its indentation.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry({place, listingLineSize});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontPlacedAsDesigned(label, tahoma(listingFontSize, true));
    label->setAccessibleName(QStringLiteral("Строка %1: %2").arg(line).arg(caption.trimmed()));
    setBackground(label, clWhite);
    setFontColor(label, clBlack);
    return label;
}

QLabel* createValueBox(QWidget* parent, const QString& name, QPoint place)
{
    // FormCreate shows "?!" in it, with the words screen readers say for it.
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry({place, valueBoxSize});
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFontPlacedAsDesigned(label, tahoma(valueFontSize));
    setBackground(label, clInfoBk());
    setFontColor(label, clMaroon);
    return label;
}

// The window's outer rectangle centred on the whole desktop, kept from going off its
// top-left corner.
QPoint centredOnDesktop(const QSize& size)
{
    // The virtual geometry spans all the screens of the desktop, and its top-left corner need not
    // be (0, 0).
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // On a 1920 × 1080 desktop starting at (0, 0), a size of 849 × 562 gives the corner (535,
    // 259).
    const QPoint corner = desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2,
                                                     (desktop.height() - size.height()) / 2);
    // A window larger than the desktop would get a negative offset: on a width of 800, (800 - 849)
    // / 2 is -24. Clamping to the desktop's own edge rather than to zero keeps this right when the
    // desktop starts at other coordinates.
    return {std::max(corner.x(), desktop.left()), std::max(corner.y(), desktop.top())};
}
} // namespace

TForm1::TForm1()
{
    setWindowTitle(windowCaption);
    setWindowIconText(windowCaption);
    // CustomizeWindowHint turns off the default title bar hints, so what follows is the full list:
    // a title, a system menu and a close button, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    // Child widgets inherit this font and the palette below unless they are given their own, so
    // both are set on the form itself.
    setFont(tahoma(defaultFontSize));
    QPalette face = palette();
    face.setColor(QPalette::Window, clBtnFace());
    face.setColor(QPalette::WindowText, clWindowText());
    setPalette(face);
    // The order matters: CreateButtons puts its buttons on Panel6, which CreateControls makes, and
    // FormCreate comes last because it looks up finished labels by name and sets the state of the
    // buttons.
    CreateControls();
    CreateButtons();
    CreateActions();
    move(centredOnDesktop(frameGeometry().size()));
    FormCreate(this);
}

void TForm1::CreateControls()
{
    Panel1 = createPanel(this, QStringLiteral("Panel1"), {0, 0, 398, 509}, QStringLiteral("Программа"));
    setBackground(Panel1, clWhite);
    // Lines are numbered from 1 while the table starts at 0, hence the subtraction. The label goes
    // into the field its row names.
    for (int line = 1; line <= int(std::size(listing)); ++line)
        this->*listing[line - 1].field = createListingLine(
            Panel1, line, QString::fromUtf8(listing[line - 1].caption), listing[line - 1].place);

    Panel2 =
        createPanel(this, QStringLiteral("Panel2"), {398, 0, 451, 509}, QStringLiteral("Переменные и экран"));
    // Panels 3, 4, 5 and 7 are children of Panel2, so their places count from its corner: x = 6
    // here is 404 in the window.
    Panel3 = createPanel(Panel2, QStringLiteral("Panel3"), {6, 11, 439, 143}, QStringLiteral("Массив M"));
    Label6 = createCaption(Panel3, QStringLiteral("Label6"), QStringLiteral("Массив M:"), {6, 1, 92, 23});
    // The loop takes its bound from Cells, so the table of cells must have at least that many
    // rows.
    for (int i = 1; i <= Cells; ++i) {
        const Cell& cell = cells[i - 1];
        this->*cell.value = createValueBox(Panel3, QStringLiteral("m%1").arg(i), cell.valuePlace);
        // The index digits take the names Label1 onwards, matching the fields in the table.
        auto* index = named(new QLabel(QString::number(i), Panel3), QStringLiteral("Label%1").arg(i));
        index->setGeometry({cell.indexPlace, indexLabelSize});
        index->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setFontPlacedAsDesigned(index, tahoma(captionFontSize));
        setFontColor(index, clSilver);
        this->*cell.index = index;
    }

    Panel4 = createPanel(Panel2, QStringLiteral("Panel4"), {6, 157, 89, 117}, QStringLiteral("Переменная X"));
    Label7 = createCaption(Panel4, QStringLiteral("Label7"), QStringLiteral("X:"), {12, 2, 18, 23});
    xx = createValueBox(Panel4, QStringLiteral("xx"), {4, 31});

    Panel5 = createPanel(Panel2, QStringLiteral("Panel5"), {1, 280, 449, 228}, QStringLiteral("Экран"));
    Label8 = createCaption(Panel5, QStringLiteral("Label8"), QStringLiteral("Экран:"), {4, 2, 443, 23});
    Memo1 = named(new TMemo(Panel5), QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 26, 447, 201);
    Memo1->setAccessibleName(QStringLiteral("Экран"));
    Memo1->setAccessibleDescription(QStringLiteral("вывод программы"));
    Memo1->setFont(tahoma(screenFontSize, true));
    // The palette is copied, changed and set back, so the roles not named here keep their colours.
    // Base is the background of a text area, as Window is for the form.
    QPalette cream = Memo1->palette();
    cream.setColor(QPalette::Base, clCream);
    cream.setColor(QPalette::Text, clWindowText());
    Memo1->setPalette(cream);

    Panel7 =
        createPanel(Panel2, QStringLiteral("Panel7"), {97, 157, 89, 117}, QStringLiteral("Переменная MAX"));
    Label10 = createCaption(Panel7, QStringLiteral("Label10"), QStringLiteral("MAX:"), {4, 2, 44, 23});
    lMax = createValueBox(Panel7, QStringLiteral("lMax"), {4, 31});

    Panel6 = createPanel(this, QStringLiteral("Panel6"), {0, 509, 849, 53}, QStringLiteral("Команды"));
    Label9 = named(new QLabel(QStringLiteral("Учебная программа, 2026"), Panel6), QStringLiteral("Label9"));
    Label9->setGeometry(663, 34, 180, 13);
    setFontPlacedAsDesigned(Label9, tahoma(defaultFontSize));

    // The form is the timer's parent and deletes it along with the other children.
    Timer1 = named(new TTimer(this), QStringLiteral("Timer1"));
    // The handler expects the object that raised the event, which Qt's signal does not pass, so
    // the lambda supplies the timer. Naming the form as context ends the connection when the form
    // is destroyed.
    connect(Timer1, &TTimer::timeout, this, [this] { Timer1Timer(Timer1); });

    // The window is not shown yet, so Qt remembers this choice and gives the field the keyboard
    // focus once the window becomes active.
    Memo1->setFocus();
}

void TForm1::CreateButtons()
{
    // Qt adds widgets to the focus chain as they are created, so the order of the table is the tab
    // order: Next comes before Start, although Start stands to its left.
    for (const Button& button : buttons) {
        auto* created =
            named(new TBitBtn(QString::fromUtf8(button.caption), QString::fromUtf8(button.picture), Panel6),
                  QString::fromUtf8(button.name));
        created->setGeometry(button.place);
        created->setToolTip(QString::fromUtf8(button.toolTip));
        // The button's pointer and its handler are captured by value, so each connection keeps its
        // own pair after the loop has moved on. The checked flag of clicked() is dropped.
        connect(created, &QPushButton::clicked, this,
                [this, created, click = button.click] { (this->*click)(created); });
        this->*button.field = created;
    }
}

void TForm1::FormCreate(QObject*)
{
    // Both lookups search the whole tree below the form, so it does not matter which panel holds a
    // label. They fill the arrays from index 1, as the names and the displayed program count.
    for (int i = 1; i <= Cells; ++i)
        mm[i] = findChild<QLabel*>(QStringLiteral("m%1").arg(i));
    for (int i = 1; i <= ListingLines; ++i)
        codem[i] = findChild<QLabel*>(QStringLiteral("code%1").arg(i));
    // The form opens with the step counter at zero and the buttons in their idle state, before a
    // run has begun.
    NextStep = 0;
    SetButtons(ButtonState::Idle);
    for (QLabel* cell : mm)
        ShowUnknown(cell);
    // X and MAX have no value before the program runs, so they are shown as unknown just like the
    // array's cells.
    ShowUnknown(xx);
    ShowUnknown(lMax);
}
