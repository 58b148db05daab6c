// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HelpText.h"
#include "KeyBindings.h"
#include "PictureView.h"
#include "run/Pace.h"
#include "run/Run.h"

#include <QWidget>
#include <memory>
#include <optional>

class BriefNotice;
class HelpWindow;
class OutputScreen;
class ImageButton;
class StepTimer;
class TraceWindow;
class Zoom;

// The program's main window: the listing on the left, the visualised variables and the
// output screen on the right, the command buttons along the bottom. It shows the run:
// clicks, keys and the timer's ticks become the run's commands, and each picture the
// run yields is drawn on the controls. The trace table's window and the values' dialog
// open beside it on their keys.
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
    void followPace();
    void zoomBy(void (Zoom::*step)());
    void openHelp();
    // The help shows the pace and the zoom as they are now.
    void tellHelp();
    void describePace();
    void describeValues();
    void copyListing();
    void chooseValues();
    void showValuesChosen(const std::optional<ChosenValues>& values);
    void showTraceWindow();
    void zoomWith(void (Zoom::*change)());
    void showTrace();

    Run run;
    std::unique_ptr<PictureView> view;
    StepTimer* stepTimer = nullptr;
    ImageButton* startButton = nullptr;
    ImageButton* nextButton = nullptr;
    ImageButton* stopButton = nullptr;
    ImageButton* autoButton = nullptr;
    ImageButton* pauseButton = nullptr;
    BriefNotice* paceNotice = nullptr;
    std::unique_ptr<Zoom> zoom;
    QList<ButtonCommand> buttonCommands;
    // Made when first asked for, so that it costs the start-up nothing.
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<TraceWindow> traceWindow;
};
