// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyBindings.h"
#include "PictureView.h"
#include "run/Pace.h"
#include "run/Run.h"

#include <QWidget>
#include <memory>
#include <optional>

class OutputScreen;
class PictureButton;
class StepTimer;
class Zoom;

// The program's only window: the listing on the left, the visualised variables and the
// output screen on the right, the command buttons along the bottom. It shows the run:
// clicks, keys and the timer's ticks become the run's commands, and each picture the
// run yields is drawn on the controls.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Every run draws `values`, if any, instead of random ones.
    explicit MainWindow(RandomDraw random, Pace::Interval pace = Pace::normal,
                        const std::optional<ChosenValues>& values = std::nullopt);
    ~MainWindow() override;

    // Shows the window at `percent` of its size, or at the largest step below it that
    // fits the screen.
    void startZoomed(int percent);

private:
    using Command = std::optional<Picture> (Run::*)();

    void createListing(PictureView::Controls& shown);
    void createVariables(PictureView::Controls& shown);
    OutputScreen* createScreen(QWidget* variables);
    void createButtons(QWidget* commandBar);

    void performKey(WindowCommand command);
    void perform(Command command);
    void stepOnTick();
    void enableButtons();
    void changePace(void (Pace::*change)());
    void describePace();
    void copyListing();

    Run run;
    std::unique_ptr<PictureView> view;
    StepTimer* stepTimer = nullptr;
    PictureButton* startButton = nullptr;
    PictureButton* nextButton = nullptr;
    PictureButton* stopButton = nullptr;
    PictureButton* autoButton = nullptr;
    PictureButton* pauseButton = nullptr;
    std::unique_ptr<Zoom> zoom;
};
