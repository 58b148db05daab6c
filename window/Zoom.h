// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// The window's size in zoom steps. It keeps the window's controls as built, at 100%:
// their places, fonts, bevels and button images, so that at another step everything is drawn
// in proportion, text placed by the Windows ascent of its enlarged font. A step the
// screen cannot hold with the window's frame is passed over, and a zoom keeps the
// window's centre where the screen allows. Tooltips are drawn at the step's size too.
class Zoom
{
public:
    // Records `zoomed`'s controls, which are all built, and centres it on the desktop.
    explicit Zoom(QWidget* zoomed);

    // The step nearest `asked` from below that fits the screen; 100% always.
    void startAt(int asked);
    void zoomIn();
    void zoomOut();
    void zoomBack();
    int percent() const { return shownAt; }

private:
    struct Control
    {
        QWidget* widget;
        QRect place;
        QFont font;
        bool ownFont;
        int bevel;
        QSize image;
    };
    void record(QWidget* widget);
    void rescale(const Control& control) const;

    bool fits(int step) const;
    void zoomTo(int step);
    void centreOnDesktop();
    void placeInside(const QRect& inside);

    QWidget* window;
    std::vector<Control> controls;
    int shownAt;
};
