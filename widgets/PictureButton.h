// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button with a 24 x 24 picture left of its caption. The picture's bottom-left
// colour is transparent wherever it occurs; a disabled button shows no picture, its
// greyed caption staying where it was.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    PictureButton(const QString& caption, const QString& picture, QWidget* parent);

    // Shows the picture at `size` pixels square, drawn from the drawing that suits it.
    void setPictureSize(int size);

private:
    QString pictureName;
};
