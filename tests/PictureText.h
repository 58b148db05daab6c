// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/Picture.h"

#include <QStringList>

// What the listing and the boxes show, in one form whether it is taken from the run, read
// off the window or built by the reference model, so that any two compare as text and a
// difference reads at once: "line 14; blue 13; green 14 15; maroon 14; cells 3i 5O 2i 4i
// 2i; X 2i; MAX 3O" (the yellow line, the lines by ink with black left out, each box as
// caption and background: Y yellow, O light orange, i the desktop's info colour).
struct PictureText
{
    static constexpr int lines = 17;

    int yellowLine = 0;                                             // 0 none, -1 more than one
    QStringList inks = QStringList(lines, QStringLiteral("black")); // lines 1 to 17 by colour name
    QStringList boxes = QStringList(7, QStringLiteral("?!i"));      // M[1] to M[5], X, MAX
    QStringList oddities; // what a window shows and no picture may, e.g. "code3 on #ff0000"

    bool operator==(const PictureText&) const = default;

    QString text() const
    {
        QStringList parts{QStringLiteral("line %1").arg(yellowLine)};
        QStringList colors{QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("maroon")};
        for (const QString& ink : inks) {
            if (ink != QLatin1String("black") && !colors.contains(ink))
                colors << ink;
        }
        for (const QString& color : colors) {
            QStringList inked;
            for (int line = 1; line <= lines; ++line) {
                if (inks[line - 1] == color)
                    inked << QString::number(line);
            }
            if (!inked.isEmpty())
                parts << color + QLatin1Char(' ') + inked.join(QLatin1Char(' '));
        }
        parts << QStringLiteral("cells ") + boxes.mid(0, 5).join(QLatin1Char(' '))
              << QStringLiteral("X ") + boxes[5] << QStringLiteral("MAX ") + boxes[6];
        return (parts + oddities).join(QStringLiteral("; "));
    }
};

// The run's picture in the design's colours: what each ink and each access means on screen.
inline PictureText pictureText(const Picture& picture)
{
    const auto inkName = [](LineInk ink) {
        switch (ink) {
        case LineInk::Plain:
            return QStringLiteral("black");
        case LineInk::Loop:
            return QStringLiteral("blue");
        case LineInk::ConditionTrue:
        case LineInk::BranchStatement:
            return QStringLiteral("green");
        case LineInk::ConditionFalse:
            return QStringLiteral("maroon");
        }
        return QStringLiteral("unknown ink");
    };
    const auto boxCode = [](const Box& box) {
        return caption(box) + (box.access == Access::Written ? QLatin1Char('Y')
                               : box.access == Access::Read  ? QLatin1Char('O')
                                                             : QLatin1Char('i'));
    };
    PictureText shown;
    shown.yellowLine = picture.currentLine;
    for (int line = 1; line <= PictureText::lines; ++line)
        shown.inks[line - 1] = inkName(picture.inks[line]);
    for (int i = 1; i <= 5; ++i)
        shown.boxes[i - 1] = boxCode(picture.cells[i]);
    shown.boxes[5] = boxCode(picture.x);
    shown.boxes[6] = boxCode(picture.max);
    return shown;
}
