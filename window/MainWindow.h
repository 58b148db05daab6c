// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/Run.h"

#include <QWidget>
#include <memory>
#include <optional>

class OutputScreen;
class PictureButton;
class QLabel;
class StepTimer;
class ZoomedControls;

// The program's only window: the listing on the left, the visualised variables and the
// output screen on the right, the command buttons along the bottom. It shows the run:
// clicks, keys and the timer's ticks become the run's commands, and each picture the
// run yields is drawn on the controls.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(RandomDraw random);
    ~MainWindow() override;

    // Shows the window at `percent` of its size, or at the largest step below it that
    // fits the screen.
    void startZoomed(int percent);

private:
    using Command = std::optional<Picture> (Run::*)();

    void createListing();
    void createVariables();
    void createScreen(QWidget* variables);
    void createButtons(QWidget* commandBar);
    void createActions();

    void perform(Command command);
    void stepOnTick();
    void copyListing();

    void zoomIn();
    void zoomOut();
    void zoomBack();
    bool fits(int percent) const;
    void zoomTo(int percent);

    void draw(const Picture& picture);
    void drawLine(int line, const Picture& picture);
    void drawBox(QLabel* label, const Box& box, const Box* before);
    void drawRunState();

    Run run;
    // What the controls show now, so that only what changes is drawn again.
    std::optional<Picture> drawn;

    PascalArray<QLabel*, 1, ListingLines> listingLines;
    PascalArray<QLabel*, 1, Cells> cellBoxes;
    QLabel* xBox = nullptr;
    QLabel* maxBox = nullptr;
    OutputScreen* screen = nullptr;
    StepTimer* stepTimer = nullptr;
    PictureButton* startButton = nullptr;
    PictureButton* nextButton = nullptr;
    PictureButton* stopButton = nullptr;
    PictureButton* autoButton = nullptr;
    PictureButton* pauseButton = nullptr;

    std::unique_ptr<ZoomedControls> zoomedControls;
    int zoomPercent;
};
