// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceWindow.h"

#include "Layout.h"
#include "TraceModel.h"
#include "WindowFrame.h"
#include "WindowKeys.h"
#include "ZoomSteps.h"
#include "run/Listing.h"
#include "run/TraceExport.h"
#include "widgets/Announcement.h"
#include "widgets/Clipboard.h"
#include "widgets/Look.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString traceTitle = QStringLiteral("Трассировочная таблица");
// Not the window's title again, which Orca says just before.
const QString tableName = QStringLiteral("Шаги выполнения программы");
const QString tableCopied = QStringLiteral("Трассировочная таблица скопирована.");
const int statementColumn = int(TraceRow::header().indexOf(QStringLiteral("Оператор")));
const int writtenColumn = int(TraceRow::header().indexOf(QStringLiteral("Вывод")));

// The widest statement without a string literal: the one with a literal (the last
// writeln) and the end's message on the screen wrap at their spaces, so that on a small
// screen the values up to MAX stay in view beside the main window.
int statementWidth(const QFontMetrics& metrics)
{
    int widest = 0;
    for (int line = 1; line <= ListingLines; ++line) {
        const QString statement = spokenStatement(line);
        if (!statement.contains(QLatin1Char('\'')))
            widest = std::max(widest, metrics.horizontalAdvance(statement));
    }
    return widest;
}
} // namespace

TraceWindow::TraceWindow()
{
    setObjectName(QStringLiteral("traceWindow"));
    setWindowTitle(traceTitle);
    setWindowFlag(Qt::Window);
    // The program ends with its main window; this one is only beside it.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every pixel for the table, which is wider than the room beside the main window on a
    // small screen.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    newRunsLine = new QLabel(this);
    newRunsLine->setMargin(4);
    newRunsLine->setObjectName(QStringLiteral("drawnByNewRuns"));
    layout->addWidget(newRunsLine);

    model = new TraceModel(this);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("traceTable"));
    table->setAccessibleName(tableName);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(true);
    // The step's number is the first column; the row headers, which name it too, are only
    // for screen readers.
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setMinimumSectionSize(0);
    layout->addWidget(table);
    zoomTo(ZoomSteps::normal);

    connect(new WindowKeys(this), &WindowKeys::pressed, this, [this](WindowCommand command) {
        if (command == WindowCommand::Copy)
            copyTable();
        else
            emit commandPressed(command);
    });
}

void TraceWindow::showTrace(const TraceTable& trace, bool lastIsCurrent)
{
    model->showRows(trace.rows(), lastIsCurrent);
    table->scrollToBottom();
}

void TraceWindow::showDrawnByNewRuns(const std::optional<ChosenValues>& chosen)
{
    newRunsLine->setText(drawnByNewRuns(chosen) + QLatin1Char('.'));
}

// Every column as narrow as its header and its texts allow, so that they stay where
// they are as the run goes: the values' columns hold "?!" or a digit.
void TraceWindow::zoomTo(int percent)
{
    const QFont font = tahoma(ZoomSteps::scaled(Layout::defaultFontSize, percent));
    setFont(font);
    // The headers take the font Qt gives their class (12 px here), unless told.
    table->horizontalHeader()->setFont(font);
    const QFontMetrics metrics(font);
    // The room round a header's text and a cell's, as the style draws them, and a pixel
    // of the grid.
    const int headerRoom = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table) + 1;
    const int cellRoom = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    const int valueWidth = metrics.horizontalAdvance(caption(Box())) + cellRoom;
    const QStringList header = TraceRow::header();
    for (int column = 0; column < header.size(); ++column) {
        const int own = column == statementColumn || column == writtenColumn
                            ? statementWidth(metrics) + cellRoom
                            : std::max(metrics.horizontalAdvance(header[column]) + headerRoom, valueWidth);
        table->horizontalHeader()->resizeSection(column, own);
    }
}

void TraceWindow::placeBeside(QWidget* main)
{
    const QRect screen = main->screen()->availableGeometry();
    const QMargins mainFrame = windowFrame(main);
    const QMargins ownFrame = windowFrame(this);
    const int mainOuter = main->width() + mainFrame.left() + mainFrame.right();
    const int ownFrameWidth = ownFrame.left() + ownFrame.right();
    const int width = std::min(neededWidth(), screen.width() - mainOuter - ownFrameWidth);
    const int pairWidth = mainOuter + width + ownFrameWidth;
    const int mainFrameLeft = main->geometry().left() - mainFrame.left();
    const int pairLeft = std::max(screen.left(), std::min(mainFrameLeft, screen.right() + 1 - pairWidth));
    QRect mainInside = main->geometry();
    mainInside.moveLeft(pairLeft + mainFrame.left());
    main->setGeometry(mainInside);
    setGeometry(mainInside.right() + 1 + mainFrame.right() + ownFrame.left(), mainInside.top(), width,
                mainInside.height());
}

// Every column whole, with room for the vertical scroll bar of a long run.
int TraceWindow::neededWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return table->horizontalHeader()->length() + 2 * table->frameWidth() +
           table->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

void TraceWindow::copyTable()
{
    const QList<TraceRow>& rows = model->rows();
    putOnClipboard(
        {tabSeparated(rows), htmlTable(rows)}, this, [this] { announce(this, tableCopied); },
        [this] { QMessageBox::critical(this, windowTitle(), clipboardRefused); });
}
