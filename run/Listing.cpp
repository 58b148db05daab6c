// SPDX-License-Identifier: GPL-3.0-or-later
#include "Listing.h"

#include <cassert>

namespace {
// Named apart from the run's parameters: the unity build puts this file beside them.
const char* const listingText[ListingLines] = {
    "program lab1;",
    "var",
    "  m: array[1..5] of integer;",
    "  x, max: integer;",
    "begin",
    "  randomize;",
    "  for x := 1 to 5 do ",
    "    m[x] := random(4)+2;",
    "  for x := 1 to 5 do ",
    "    write(m[x]:5);",
    "  writeln;",
    "  max := m[1];",
    "  for x := 2 to 5 do",
    "    if m[x] > max then",
    "      max  :=  m[x];",
    "  writeln('Максимум = ', max);",
    "end.",
};

// Read as a teacher reads the program aloud.
const char* const statementWords[ListingLines] = {
    "program lab1",
    "var",
    "m, массив от 1 до 5 из integer",
    "x и max, integer",
    "begin",
    "randomize",
    "цикл for, x от 1 до 5",
    "m x присвоить random 4 плюс 2",
    "цикл for, x от 1 до 5",
    "write m x, ширина 5",
    "writeln",
    "max присвоить m 1",
    "цикл for, x от 2 до 5",
    "если m x больше max",
    "max присвоить m x",
    "writeln, строка Максимум равно, и max",
    "end",
};
} // namespace

QString listingLine(int line)
{
    assert(line >= 1 && line <= ListingLines);
    return QString::fromUtf8(listingText[line - 1]);
}

QString spokenStatement(int line)
{
    QString statement = listingLine(line).simplified();
    // Lines such as "begin" and "end." have no semicolon and keep their last character.
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    return statement;
}

QString statementInWords(int line)
{
    assert(line >= 1 && line <= ListingLines);
    return QString::fromUtf8(statementWords[line - 1]);
}
