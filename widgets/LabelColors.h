// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// A label's background and font colour. Setting the background also makes it painted,
// which QLabel does not do by default.
void setBackground(QWidget* widget, const QColor& color);
void setFontColor(QWidget* widget, const QColor& color);
