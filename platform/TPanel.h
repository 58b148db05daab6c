#pragma once

#include <QWidget>

// A panel with a one-pixel raised bevel: lit on the top and left edges, shaded on the
// right and bottom. Children are placed relative to the panel's outer corner, so an
// opaque child may cover the bevel.
class TPanel : public QWidget
{
public:
    explicit TPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
