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

// What a screen reader is told, step by step, in a whole run of 3, 5, 2, 4, 2 stepped by
// hand: Start, then Next until the program ends. The news of each step, short; the end
// does not repeat the maximum just heard.
inline const QStringList expectedAnnouncements{
    QStringLiteral("Начало программы."),
    QStringLiteral("X = 1."),
    QStringLiteral("M1 = 3."),
    QStringLiteral("X = 2."),
    QStringLiteral("M2 = 5."),
    QStringLiteral("X = 3."),
    QStringLiteral("M3 = 2."),
    QStringLiteral("X = 4."),
    QStringLiteral("M4 = 4."),
    QStringLiteral("X = 5."),
    QStringLiteral("M5 = 2."),
    QStringLiteral("Конец цикла."),
    QStringLiteral("X = 1."),
    QStringLiteral("Выведено 3."),
    QStringLiteral("X = 2."),
    QStringLiteral("Выведено 5."),
    QStringLiteral("X = 3."),
    QStringLiteral("Выведено 2."),
    QStringLiteral("X = 4."),
    QStringLiteral("Выведено 4."),
    QStringLiteral("X = 5."),
    QStringLiteral("Выведено 2."),
    QStringLiteral("Конец цикла."),
    QStringLiteral("Перевод строки."),
    QStringLiteral("MAX = 3."),
    QStringLiteral("X = 2."),
    QStringLiteral("5 больше 3."),
    QStringLiteral("MAX = 5."),
    QStringLiteral("X = 3."),
    QStringLiteral("2 не больше 5."),
    QStringLiteral("X = 4."),
    QStringLiteral("4 не больше 5."),
    QStringLiteral("X = 5."),
    QStringLiteral("2 не больше 5."),
    QStringLiteral("Конец цикла."),
    QStringLiteral("Выведен максимум 5."),
    QStringLiteral("Конец программы."),
};

// What a screen reader is told in an automatic run of 3, 5, 2, 4, 2 at the normal pace:
// the values drawn, the comparisons, each new maximum and the result; the other steps
// say nothing.
inline const QStringList expectedAutomaticAnnouncements{
    QStringLiteral("3."),
    QStringLiteral("5."),
    QStringLiteral("2."),
    QStringLiteral("4."),
    QStringLiteral("2."),
    QStringLiteral("MAX = 3."),
    QStringLiteral("5 больше 3."),
    QStringLiteral("MAX = 5."),
    QStringLiteral("2 не больше 5."),
    QStringLiteral("4 не больше 5."),
    QStringLiteral("2 не больше 5."),
    QStringLiteral("Конец, максимум 5."),
};
