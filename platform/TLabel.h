#pragma once

#include <QLabel>
#include <QStaticText>

// A one-line label that lays its caption out once and reuses the layout on every repaint.
// QLabel shapes its text again on each paint; the listing lines and value boxes are
// repainted at nearly every step, and that shaping was most of a step's cost.
class TLabel : public QLabel
{
public:
    TLabel(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText layout;
    QString laidOutText;
    QFont laidOutFont;
};
