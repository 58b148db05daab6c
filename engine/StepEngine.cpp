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

// write(m[x]:5): the value right-aligned in five characters.
QString writeWidth5(int value)
{
    return QStringLiteral("%1").arg(value, 5);
}
} // namespace

// Performs one statement of the visualised program and shows its effect.
void TForm1::DoStep()
{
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
        xx->setNum(x);
        setBackground(xx, clYellow);
        NextStep = 2;
        break;
    case 2: // m[x] := random(4)+2
        HighlightLine(8);
        m[x] = Random(4) + 2;
        mm[x]->setNum(m[x]);
        setBackground(xx, clInfoBk());
        HighlightCell(x, true);
        NextStep = 3;
        break;
    case 3: // next x of the filling loop
        HighlightLine(7);
        x = x + 1;
        HighlightCell(0, true);
        xx->setNum(x);
        setBackground(xx, clYellow);
        NextStep = x > Cells ? 4 : 2;
        break;
    case 4: // for x := 1 to 5 do, writing
        HighlightLine(9);
        MarkLoopLines({9, 10});
        x = 1;
        xx->setNum(x);
        setBackground(xx, clYellow);
        NextStep = 5;
        break;
    case 5: // write(m[x]:5)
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
        xx->setNum(x);
        setBackground(xx, clYellow);
        NextStep = x > Cells ? 7 : 5;
        break;
    case 7: // writeln
        HighlightLine(11);
        MarkLoopLines({});
        setBackground(xx, clInfoBk());
        NextStep = 8;
        break;
    case 8: // max := m[1]
        HighlightLine(12);
        max = m[1];
        lMax->setNum(max);
        setBackground(lMax, clYellow);
        HighlightCell(1, false);
        NextStep = 9;
        break;
    case 9: // for x := 2 to 5 do
        HighlightLine(13);
        MarkLoopLines({13, 14, 15});
        HighlightCell(0, true);
        setBackground(lMax, clInfoBk());
        x = 2;
        xx->setNum(x);
        setBackground(xx, clYellow);
        NextStep = 10;
        break;
    case 10: // if m[x] > max then
        HighlightLine(14);
        HighlightCell(x, false);
        setBackground(xx, clInfoBk());
        setBackground(lMax, clLightOrange);
        setFontColor(codem[15], clGreen);
        if (m[x] > max) {
            setFontColor(codem[14], clGreen);
            NextStep = 11;
        } else {
            setFontColor(codem[14], clMaroon);
            NextStep = 12;
        }
        break;
    case 11: // max := m[x]
        HighlightLine(15);
        max = m[x];
        lMax->setNum(max);
        setBackground(lMax, clYellow);
        NextStep = 12;
        break;
    case 12: // next x of the search loop
        HighlightLine(13);
        MarkLoopLines({13, 14, 15});
        x = x + 1;
        HighlightCell(0, true);
        setBackground(lMax, clInfoBk());
        xx->setNum(x);
        setBackground(xx, clYellow);
        NextStep = x > Cells ? 13 : 10;
        break;
    case 13: // writeln('Максимум = ', max)
        HighlightLine(16);
        MarkLoopLines({});
        setBackground(xx, clInfoBk());
        setBackground(lMax, clLightOrange);
        Memo1->addLine(maximumLine.arg(max));
        NextStep = 14;
        break;
    case 14: // end of the program
        bbStopClick(nullptr);
        return;
    default:
        return;
    }
    DescribeForScreenReaders();
    // An automatic run goes on only while the step re-arms the timer.
    if (Auto)
        Timer1->setEnabled(true);
}

void TForm1::HighlightLine(int n)
{
    for (int i = 1; i <= ListingLines; ++i)
        setBackground(codem[i], i == n ? clYellow : clWhite);
}

void TForm1::MarkLoopLines(std::initializer_list<int> lines)
{
    for (int i = 1; i <= ListingLines; ++i)
        setFontColor(codem[i], std::find(lines.begin(), lines.end(), i) != lines.end() ? clBlue : clBlack);
}

void TForm1::HighlightCell(int k, bool current)
{
    for (int i = 1; i <= Cells; ++i)
        setBackground(mm[i], i != k ? clInfoBk() : current ? clYellow : clLightOrange);
}
