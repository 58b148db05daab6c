// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that, while disabled, draws its caption embossed (shadow over a highlight
// copy one pixel right and down) instead of in the style's grey.
class EmbossedLabel : public QLabel
{
    Q_OBJECT

public:
    EmbossedLabel(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
