// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include <algorithm>
#include <utility>

namespace {
const QString maximumLine = QStringLiteral("Максимум = %1");
const QString endMessage = QStringLiteral("Программа закончена...");
const QString runFinished = QStringLiteral("Программа закончена. Максимум = %1.");
const QString runStopped = QStringLiteral("Программа остановлена.");
const QString loopOver = QStringLiteral(", цикл закончен.");
const QString writtenToScreen = QStringLiteral("Выведено: %1.");
const QString conditionHolds = QStringLiteral("Условие истинно: %1 больше %2.");
const QString conditionFails = QStringLiteral("Условие ложно: %1 не больше %2.");

// A variable that a step has just set, as it is said: "M[2] = 4."
QString newValue(const Box& box)
{
    return spokenName(box) + QLatin1Char('.');
}

// write(m[x]:5): the value right-aligned in five characters.
QString writeWidth5(int value)
{
    return QStringLiteral("%1").arg(value, 5);
}
} // namespace

Program::Program(RandomDraw draw) : random(std::move(draw)) {}

void Program::restart()
{
    nextStep = 0;
    ended = false;
}

Picture Program::step()
{
    shown.written.clear();
    switch (nextStep) {
    case 0: // randomize
        write(ScreenWrite::Clear);
        std::fill(m.begin(), m.end(), 0);
        highlightCell(0, Access::None);
        highlightLine(6);
        announce();
        nextStep = 1;
        break;
    case 1: // for x := 1 to 5 do, filling
        highlightLine(7);
        markLoopLines({7, 8});
        assignX(1);
        announce(loopVariable());
        nextStep = 2;
        break;
    case 2: // m[x] := random(4)+2
        highlightLine(8);
        m[x] = random(4) + 2;
        shown.cells[x].value = m[x];
        shown.x.access = Access::None;
        highlightCell(x, Access::Written);
        announce(newValue(shown.cells[x]));
        nextStep = 3;
        break;
    case 3: // next x of the filling loop
        highlightLine(7);
        assignX(x + 1);
        highlightCell(0, Access::None);
        announce(loopVariable());
        nextStep = x > Cells ? 4 : 2;
        break;
    case 4: // for x := 1 to 5 do, writing
        highlightLine(9);
        markLoopLines({9, 10});
        assignX(1);
        announce(loopVariable());
        nextStep = 5;
        break;
    case 5: // write(m[x]:5)
        write(ScreenWrite::AppendToLastLine, writeWidth5(m[x]));
        shown.x.access = Access::None;
        highlightCell(x, Access::Read);
        highlightLine(10);
        announce(writtenToScreen.arg(m[x]));
        nextStep = 6;
        break;
    case 6: // next x of the writing loop
        assignX(x + 1);
        highlightLine(9);
        highlightCell(0, Access::None);
        announce(loopVariable());
        nextStep = x > Cells ? 7 : 5;
        break;
    case 7: // writeln
        highlightLine(11);
        markLoopLines({});
        shown.x.access = Access::None;
        announce();
        nextStep = 8;
        break;
    case 8: // max := m[1]
        highlightLine(12);
        max = m[1];
        shown.max.value = max;
        shown.max.access = Access::Written;
        highlightCell(1, Access::Read);
        announce(newValue(shown.max));
        nextStep = 9;
        break;
    case 9: // for x := 2 to 5 do
        highlightLine(13);
        markLoopLines({13, 14, 15});
        highlightCell(0, Access::None);
        shown.max.access = Access::None;
        assignX(2);
        announce(loopVariable());
        nextStep = 10;
        break;
    case 10: // if m[x] > max then
        highlightLine(14);
        highlightCell(x, Access::Read);
        shown.x.access = Access::None;
        shown.max.access = Access::Read;
        shown.inks[15] = LineInk::BranchStatement;
        if (m[x] > max) {
            shown.inks[14] = LineInk::ConditionTrue;
            announce(conditionHolds.arg(m[x]).arg(max));
            nextStep = 11;
        } else {
            shown.inks[14] = LineInk::ConditionFalse;
            announce(conditionFails.arg(m[x]).arg(max));
            nextStep = 12;
        }
        break;
    case 11: // max := m[x]
        highlightLine(15);
        max = m[x];
        shown.max.value = max;
        shown.max.access = Access::Written;
        announce(newValue(shown.max));
        nextStep = 12;
        break;
    case 12: // next x of the search loop
        highlightLine(13);
        markLoopLines({13, 14, 15});
        assignX(x + 1);
        highlightCell(0, Access::None);
        shown.max.access = Access::None;
        announce(loopVariable());
        nextStep = x > Cells ? 13 : 10;
        break;
    case 13: // writeln('Максимум = ', max)
        highlightLine(16);
        markLoopLines({});
        shown.x.access = Access::None;
        shown.max.access = Access::Read;
        write(ScreenWrite::AddLine, maximumLine.arg(max));
        announce(writtenToScreen.arg(maximumLine.arg(max)));
        nextStep = 14;
        break;
    case 14: // end of the program
        end();
        shown.announcement = runFinished.arg(max);
        break;
    }
    return shown;
}

Picture Program::end()
{
    shown = Picture();
    write(ScreenWrite::AddLine, endMessage);
    shown.announcement = runStopped;
    nextStep = 0;
    ended = true;
    return shown;
}

// The statement just played, in the listing's words, then what it changed.
void Program::announce(const QString& change)
{
    const QString statement =
        QStringLiteral("Строка %1: %2.").arg(shown.currentLine).arg(spokenStatement(shown.currentLine));
    shown.announcement = change.isEmpty() ? statement : statement + QLatin1Char(' ') + change;
}

// A loop's variable after its for statement; past the last cell the loop is over.
QString Program::loopVariable() const
{
    return x > Cells ? spokenName(shown.x) + loopOver : newValue(shown.x);
}

void Program::assignX(int value)
{
    x = value;
    shown.x.value = x;
    shown.x.access = Access::Written;
}

void Program::highlightLine(int line)
{
    shown.currentLine = line;
}

void Program::markLoopLines(std::initializer_list<int> lines)
{
    for (int i = 1; i <= ListingLines; ++i) {
        const bool inLoop = std::find(lines.begin(), lines.end(), i) != lines.end();
        shown.inks[i] = inLoop ? LineInk::Loop : LineInk::Plain;
    }
}

// Cell 0 is no cell: every cell shows no access.
void Program::highlightCell(int cell, Access access)
{
    for (int i = 1; i <= Cells; ++i)
        shown.cells[i].access = i == cell ? access : Access::None;
}

void Program::write(ScreenWrite::Kind kind, const QString& text)
{
    shown.written << ScreenWrite{kind, text};
}
