// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the tests expect to see, written once.

// The listing as the copy puts it on the clipboard: seventeen lines, each ended by CR LF.
inline const QString expectedListing = QStringLiteral("program lab1;\r\n"
                                                      "var\r\n"
                                                      "  m: array[1..5] of integer;\r\n"
                                                      "  x, max: integer;\r\n"
                                                      "begin\r\n"
                                                      "  randomize;\r\n"
                                                      "  for x := 1 to 5 do \r\n"
                                                      "    m[x] := random(4)+2;\r\n"
                                                      "  for x := 1 to 5 do \r\n"
                                                      "    write(m[x]:5);\r\n"
                                                      "  writeln;\r\n"
                                                      "  max := m[1];\r\n"
                                                      "  for x := 2 to 5 do\r\n"
                                                      "    if m[x] > max then\r\n"
                                                      "      max  :=  m[x];\r\n"
                                                      "  writeln('Максимум = ', max);\r\n"
                                                      "end.\r\n");
