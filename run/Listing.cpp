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
} // namespace

QString listingLine(int line)
{
    assert(line >= 1 && line <= ListingLines);
    return QString::fromUtf8(listingText[line - 1]);
}

QString spokenStatement(int line)
{
    QString statement = listingLine(line).simplified();
    // Lines such as "begin" and the for statements have no semicolon, and "end." keeps its full
    // stop.
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    return statement;
}
