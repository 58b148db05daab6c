// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button with a 24 x 24 image left of its caption. The image's bottom-left
// colour is transparent wherever it occurs; a disabled button shows no image, its
// greyed caption staying where it was.
class ImageButton : public QPushButton
{
    Q_OBJECT

public:
    ImageButton(const QString& caption, const QString& image, QWidget* parent);

    // Shows the image at `size` pixels square, drawn from the drawing that suits it.
    void setImageSize(int size);

private:
    QString imageName;
};
