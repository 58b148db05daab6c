// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/PascalArray.h"
#include "run/Picture.h"

#include <optional>

class HeldDescription;
class OutputScreen;
class QLabel;

// Draws the run's pictures on the window's controls: the listing's lines, the array's
// cells, the X and MAX boxes and the screen, whose description tells screen readers the
// values the boxes hold. Only what changed since the last picture is drawn again: screen
// readers are told of every change of a name or a description, and each label repaints
// when its colours are set.
class PictureView
{
public:
    struct Controls
    {
        PascalArray<QLabel*, 1, ListingLines> listingLines{};
        PascalArray<QLabel*, 1, Cells> cellBoxes{};
        QLabel* xBox = nullptr;
        QLabel* maxBox = nullptr;
        OutputScreen* screen = nullptr;
    };

    explicit PictureView(const Controls& drawnOn);

    void draw(const Picture& picture);

private:
    void drawLine(int line, const Picture& picture);
    void drawBox(QLabel* label, const Box& box, const Box* before);

    Controls controls;
    HeldDescription* screenWords;
    // What the controls show now.
    std::optional<Picture> drawn;
};
