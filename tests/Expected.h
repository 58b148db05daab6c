// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

// What a screen reader is told, step by step, in a whole run of 3, 5, 2, 4, 2: Start,
// then Next until the program ends.
inline const QStringList expectedAnnouncements{
    QStringLiteral("Строка 6: randomize."),
    QStringLiteral("Строка 7: for x := 1 to 5 do. X = 1."),
    QStringLiteral("Строка 8: m[x] := random(4)+2. M[1] = 3."),
    QStringLiteral("Строка 7: for x := 1 to 5 do. X = 2."),
    QStringLiteral("Строка 8: m[x] := random(4)+2. M[2] = 5."),
    QStringLiteral("Строка 7: for x := 1 to 5 do. X = 3."),
    QStringLiteral("Строка 8: m[x] := random(4)+2. M[3] = 2."),
    QStringLiteral("Строка 7: for x := 1 to 5 do. X = 4."),
    QStringLiteral("Строка 8: m[x] := random(4)+2. M[4] = 4."),
    QStringLiteral("Строка 7: for x := 1 to 5 do. X = 5."),
    QStringLiteral("Строка 8: m[x] := random(4)+2. M[5] = 2."),
    QStringLiteral("Строка 7: for x := 1 to 5 do. X = 6, цикл закончен."),
    QStringLiteral("Строка 9: for x := 1 to 5 do. X = 1."),
    QStringLiteral("Строка 10: write(m[x]:5). Выведено: 3."),
    QStringLiteral("Строка 9: for x := 1 to 5 do. X = 2."),
    QStringLiteral("Строка 10: write(m[x]:5). Выведено: 5."),
    QStringLiteral("Строка 9: for x := 1 to 5 do. X = 3."),
    QStringLiteral("Строка 10: write(m[x]:5). Выведено: 2."),
    QStringLiteral("Строка 9: for x := 1 to 5 do. X = 4."),
    QStringLiteral("Строка 10: write(m[x]:5). Выведено: 4."),
    QStringLiteral("Строка 9: for x := 1 to 5 do. X = 5."),
    QStringLiteral("Строка 10: write(m[x]:5). Выведено: 2."),
    QStringLiteral("Строка 9: for x := 1 to 5 do. X = 6, цикл закончен."),
    QStringLiteral("Строка 11: writeln."),
    QStringLiteral("Строка 12: max := m[1]. MAX = 3."),
    QStringLiteral("Строка 13: for x := 2 to 5 do. X = 2."),
    QStringLiteral("Строка 14: if m[x] > max then. Условие истинно: 5 больше 3."),
    QStringLiteral("Строка 15: max := m[x]. MAX = 5."),
    QStringLiteral("Строка 13: for x := 2 to 5 do. X = 3."),
    QStringLiteral("Строка 14: if m[x] > max then. Условие ложно: 2 не больше 5."),
    QStringLiteral("Строка 13: for x := 2 to 5 do. X = 4."),
    QStringLiteral("Строка 14: if m[x] > max then. Условие ложно: 4 не больше 5."),
    QStringLiteral("Строка 13: for x := 2 to 5 do. X = 5."),
    QStringLiteral("Строка 14: if m[x] > max then. Условие ложно: 2 не больше 5."),
    QStringLiteral("Строка 13: for x := 2 to 5 do. X = 6, цикл закончен."),
    QStringLiteral("Строка 16: writeln('Максимум = ', max). Выведено: Максимум = 5."),
    QStringLiteral("Программа закончена. Максимум = 5."),
};
