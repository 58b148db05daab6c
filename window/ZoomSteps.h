// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The sizes the window can be shown at, in per cent of its designed size.
namespace ZoomSteps {
constexpr int normal = 100;
constexpr int steps[] = {100, 125, 150, 175, 200};

// The step named by a text such as "150", or none.
std::optional<int> stepNamed(const QString& text);
// "100, 125, 150, 175 or 200", for messages, with the last joined by `orWord`.
QString stepList(const QString& orWord);

qreal factor(int percent);
// Rounded to the nearest pixel, the one rounding of every zoomed length.
int scaled(int length, int percent);
QSize scaled(QSize size, int percent);
// Scaled by its edges, so that controls that touch at 100% still touch.
QRect scaled(const QRect& place, int percent);
} // namespace ZoomSteps
