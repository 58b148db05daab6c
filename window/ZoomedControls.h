// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// The window's controls as built, at 100%: their places, fonts, bevels and pictures,
// so that the window can be drawn at another zoom with everything in proportion,
// text placed by the Windows ascent of its enlarged font.
class ZoomedControls
{
public:
    // Records `window`'s controls; the insides of scroll areas follow their area.
    explicit ZoomedControls(QWidget* window);

    void zoom(int percent) const;

private:
    struct Control
    {
        QWidget* widget;
        QRect place;
        QFont font;
        bool ownFont;
        int bevel;
        QSize picture;
    };
    void record(QWidget* widget);
    void zoom(const Control& control, int percent) const;

    std::vector<Control> controls;
};
