// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Colors.h"
#include "platform/LabelColors.h"
#include "platform/Random.h"
#include "platform/TMemo.h"
#include "platform/TTimer.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <algorithm>

namespace {
const QString maximumLine = QStringLiteral("Максимум = %1");

// What the colours show, in words, for screen readers.
const QString currentStatement = QStringLiteral("текущий оператор");
const QString runningLoop = QStringLiteral("выполняемый цикл");
const QString conditionTrue = QStringLiteral("условие истинно, ветвь выполняется");
const QString conditionFalse = QStringLiteral("условие ложно, ветвь пропускается");
const QString branchStatement = QStringLiteral("оператор ветви условия");
const QString valueWritten = QStringLiteral("записывается значение");
const QString valueRead = QStringLiteral("читается значение");

// write(m[x]:5): the value right-aligned in five characters.
QString writeWidth5(int value)
{
    // For 3 this gives four spaces and the digit.
    return QStringLiteral("%1").arg(value, 5);
}
} // namespace

// Performs one statement of the visualised program and shows its effect.
void TForm1::DoStep()
{
    // NextStep holds the statement to run on this call, and the case that runs chooses its
    // successor. The program's loops are thus spread over many calls, with x, m and max carrying
    // their values from one to the next.
    switch (NextStep) {
    case 0: // randomize
        Memo1->clear();
        std::fill(m.begin(), m.end(), 0);
        HighlightCell(0, true);
        HighlightLine(6);
        NextStep = 1;
        break;
    case 1: // for x := 1 to 5 do, filling
        HighlightLine(7);
        MarkLoopLines({7, 8});
        x = 1;
        ShowValue(xx, x);
        setBackground(xx, clYellow, valueWritten);
        NextStep = 2;
        break;
    case 2: // m[x] := random(4)+2
        HighlightLine(8);
        // Random(4) draws 0 to 3 from the generator, so cells hold 2 to 5. x is within 1 to Cells
        // here, as step 3 comes back only while that holds.
        m[x] = Random(4) + 2;
        ShowValue(mm[x], m[x]);
        setBackground(xx, clInfoBk());
        HighlightCell(x, true);
        NextStep = 3;
        break;
    case 3: // next x of the filling loop
        HighlightLine(7);
        x = x + 1;
        HighlightCell(0, true);
        ShowValue(xx, x);
        setBackground(xx, clYellow, valueWritten);
        // The test follows the increment, so the box shows the value that ends the loop: with five
        // cells x reaches 6 before step 4 is chosen.
        NextStep = x > Cells ? 4 : 2;
        break;
    case 4: // for x := 1 to 5 do, writing
        HighlightLine(9);
        MarkLoopLines({9, 10});
        x = 1;
        ShowValue(xx, x);
        setBackground(xx, clYellow, valueWritten);
        NextStep = 5;
        break;
    case 5: // write(m[x]:5)
        // All values go on one row: no line break is written between them, and step 0 left the
        // screen empty.
        Memo1->appendToLastLine(writeWidth5(m[x]));
        setBackground(xx, clInfoBk());
        HighlightCell(x, false);
        HighlightLine(10);
        NextStep = 6;
        break;
    case 6: // next x of the writing loop
        x = x + 1;
        HighlightLine(9);
        HighlightCell(0, true);
        ShowValue(xx, x);
        setBackground(xx, clYellow, valueWritten);
        NextStep = x > Cells ? 7 : 5;
        break;
    case 7: // writeln
        // Nothing is written here; the row's line break comes when step 13 calls addLine, which
        // puts one before its text because the row has no ending break.
        HighlightLine(11);
        MarkLoopLines({});
        setBackground(xx, clInfoBk());
        NextStep = 8;
        break;
    case 8: // max := m[1]
        HighlightLine(12);
        max = m[1];
        ShowValue(lMax, max);
        setBackground(lMax, clYellow, valueWritten);
        HighlightCell(1, false);
        NextStep = 9;
        break;
    case 9: // for x := 2 to 5 do
        HighlightLine(13);
        MarkLoopLines({13, 14, 15});
        HighlightCell(0, true);
        setBackground(lMax, clInfoBk());
        x = 2;
        ShowValue(xx, x);
        setBackground(xx, clYellow, valueWritten);
        NextStep = 10;
        break;
    case 10: // if m[x] > max then
        HighlightLine(14);
        HighlightCell(x, false);
        setBackground(xx, clInfoBk());
        setBackground(lMax, clLightOrange, valueRead);
        setFontColor(codem[15], clGreen, branchStatement);
        // Strictly greater, so an equal cell skips step 11. With cells 3, 5, 2, 5, 4, max goes
        // from 3 to 5 at x = 2 and the second 5 changes nothing.
        if (m[x] > max) {
            setFontColor(codem[14], clGreen, conditionTrue);
            NextStep = 11;
        } else {
            setFontColor(codem[14], clMaroon, conditionFalse);
            NextStep = 12;
        }
        break;
    case 11: // max := m[x]
        HighlightLine(15);
        max = m[x];
        ShowValue(lMax, max);
        setBackground(lMax, clYellow, valueWritten);
        NextStep = 12;
        break;
    case 12: // next x of the search loop
        HighlightLine(13);
        MarkLoopLines({13, 14, 15});
        x = x + 1;
        HighlightCell(0, true);
        setBackground(lMax, clInfoBk());
        ShowValue(xx, x);
        setBackground(xx, clYellow, valueWritten);
        NextStep = x > Cells ? 13 : 10;
        break;
    case 13: // writeln('Максимум = ', max)
        HighlightLine(16);
        MarkLoopLines({});
        setBackground(xx, clInfoBk());
        setBackground(lMax, clLightOrange, valueRead);
        Memo1->addLine(maximumLine.arg(max));
        NextStep = 14;
        break;
    case 14: // end of the program
        bbStopClick(nullptr);
        // Returning skips the re-arming below; bbStopClick has already switched the timer off and
        // reset NextStep to 0.
        return;
    default:
        return;
    }
    // An automatic run goes on only while the step re-arms the timer.
    if (Auto)
        Timer1->setEnabled(true);
}

// Listing lines are numbered from 1, so HighlightLine(0) clears the highlight from all of them.
void TForm1::HighlightLine(int n)
{
    for (int i = 1; i <= ListingLines; ++i)
        setBackground(codem[i], i == n ? clYellow : clWhite, i == n ? currentStatement : QString());
}

// Lines not in the list go black and lose their font meaning, so an empty list ends the marking.
void TForm1::MarkLoopLines(std::initializer_list<int> lines)
{
    for (int i = 1; i <= ListingLines; ++i) {
        const bool inLoop = std::find(lines.begin(), lines.end(), i) != lines.end();
        setFontColor(codem[i], inLoop ? clBlue : clBlack, inLoop ? runningLoop : QString());
    }
}

// Marks at most one cell: yellow for a value being written, orange for one being read. k = 0
// matches no cell and clears them all.
void TForm1::HighlightCell(int k, bool current)
{
    for (int i = 1; i <= Cells; ++i) {
        if (i != k)
            setBackground(mm[i], clInfoBk());
        else
            setBackground(mm[i], current ? clYellow : clLightOrange, current ? valueWritten : valueRead);
    }
}

// A box's caption, and its content in words for screen readers.
void TForm1::ShowValue(QLabel* box, int value)
{
    box->setNum(value);
    box->setAccessibleName(QStringLiteral("%1 = %2").arg(VariableShownBy(box)).arg(value));
}

void TForm1::ShowUnknown(QLabel* box)
{
    box->setText(UnknownValue);
    box->setAccessibleName(VariableShownBy(box) + QStringLiteral(" не задано"));
}

QString TForm1::VariableShownBy(const QLabel* box) const
{
    if (box == xx)
        return QStringLiteral("X");
    if (box == lMax)
        return QStringLiteral("MAX");
    // find gives a zero-based offset, and cells are numbered from 1, so the first box becomes
    // M[1]. The box must be xx, lMax or one of mm.
    const int cell = int(std::find(mm.begin(), mm.end(), box) - mm.begin()) + 1;
    return QStringLiteral("M[%1]").arg(cell);
}
