// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Places inside the window, relative to its client area's top-left corner. Boxes are
// sampled below their caption, where their background shows.
namespace Place {
QPoint listingLine(int line);
QRect listingLineArea(int line);
QRect cellBox(int index);
QPoint cell(int index);
QRect arrayCaption();
QPoint xBox();
QPoint maxBox();
QPoint button(const QString& name);
QRect buttonArea(const QString& name);
QPoint screenArea();
QRect screenTextArea();
// Inside the pace notice, right of its longest text, where its background shows.
QPoint paceNotice();
} // namespace Place
