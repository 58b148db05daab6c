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
// hand: Start, then Next until the program ends. Each statement in words, then what it
// changed: the three loops by what they do, the two assignments to MAX by where the value
// comes from, the comparison by what it compares; the end does not repeat the maximum just
// heard.
inline const QStringList expectedAnnouncements{
    QStringLiteral("Начало программы."), QStringLiteral("Заполнение, X = 1."),
    QStringLiteral("Случайно M1 = 3."),  QStringLiteral("Заполнение, X = 2."),
    QStringLiteral("Случайно M2 = 5."),  QStringLiteral("Заполнение, X = 3."),
    QStringLiteral("Случайно M3 = 2."),  QStringLiteral("Заполнение, X = 4."),
    QStringLiteral("Случайно M4 = 4."),  QStringLiteral("Заполнение, X = 5."),
    QStringLiteral("Случайно M5 = 2."),  QStringLiteral("Заполнение окончено."),
    QStringLiteral("Вывод, X = 1."),     QStringLiteral("Выведено M1 = 3."),
    QStringLiteral("Вывод, X = 2."),     QStringLiteral("Выведено M2 = 5."),
    QStringLiteral("Вывод, X = 3."),     QStringLiteral("Выведено M3 = 2."),
    QStringLiteral("Вывод, X = 4."),     QStringLiteral("Выведено M4 = 4."),
    QStringLiteral("Вывод, X = 5."),     QStringLiteral("Выведено M5 = 2."),
    QStringLiteral("Вывод окончен."),    QStringLiteral("Перевод строки."),
    QStringLiteral("MAX = M1 = 3."),     QStringLiteral("Поиск, X = 2."),
    QStringLiteral("M2 больше MAX."),    QStringLiteral("MAX = M2 = 5."),
    QStringLiteral("Поиск, X = 3."),     QStringLiteral("M3 не больше MAX."),
    QStringLiteral("Поиск, X = 4."),     QStringLiteral("M4 не больше MAX."),
    QStringLiteral("Поиск, X = 5."),     QStringLiteral("M5 не больше MAX."),
    QStringLiteral("Поиск окончен."),    QStringLiteral("Выведен максимум 5."),
    QStringLiteral("Конец программы."),
};

// The same run told briefly, as the pupil who wants only the news chooses: what each
// step changed.
inline const QStringList expectedBriefAnnouncements{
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
// that the run began and its pace, the cells drawn, the comparisons, each new maximum and
// the result; the other steps say nothing.
inline const QStringList expectedAutomaticAnnouncements{
    QStringLiteral("Автоматически, 1 секунда на шаг."),
    QStringLiteral("M1 = 3."),
    QStringLiteral("M2 = 5."),
    QStringLiteral("M3 = 2."),
    QStringLiteral("M4 = 4."),
    QStringLiteral("M5 = 2."),
    QStringLiteral("MAX = 3."),
    QStringLiteral("5 больше 3."),
    QStringLiteral("MAX = 5."),
    QStringLiteral("2 не больше 5."),
    QStringLiteral("4 не больше 5."),
    QStringLiteral("2 не больше 5."),
    QStringLiteral("Конец, максимум 5."),
};
