// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "HelpText.h"
#include "WindowKeys.h"
#include "ZoomSteps.h"
#include "widgets/Announcement.h"
#include "widgets/Look.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString helpTitle = QStringLiteral("Справка");
const QString helpDescription = QStringLiteral("Кнопки, клавиши и сведения о программе.");
const QString helpOpened = QStringLiteral("Справка открыта. %1.");
// At 100%: text as large as the window's captions are read at, in a window that stands
// beside the 849 px main window on a 1920 px screen.
constexpr int helpTextSize = 16;
constexpr QSize helpNormalSize{520, 620};
// Room for the window managers' frames (xfwm4's is 5 + 5 wide and 29 + 5 high): between
// the help and the window it stands beside, and round the help on the screen.
constexpr int besideGap = 12;
constexpr QSize helpFrameRoom{10, 34};
} // namespace

HelpWindow::HelpWindow(const QString& helpText, QWidget* helpedWindow)
    : helped(helpedWindow), nowLine(new QLabel(this)), text(new QTextEdit(this))
{
    setWindowTitle(helpTitle);
    // The program ends when its window closes, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    nowLine->setObjectName(QStringLiteral("helpNow"));
    nowLine->setWordWrap(true);
    text->setObjectName(QStringLiteral("helpText"));
    text->setHtml(helpText);
    // Read-only text with a caret, which a screen reader reads line by line as the arrows
    // move it; Qt shows a QTextBrowser to screen readers as a label, which Orca only names.
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setAccessibleName(helpTitle);
    text->setAccessibleDescription(helpDescription);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nowLine);
    layout->addWidget(text);
    connect(new WindowKeys(this), &WindowKeys::pressed, this, &HelpWindow::takeKey);
    zoomTo(ZoomSteps::normal);
}

void HelpWindow::open()
{
    if (!placed) {
        setScreen(helped->screen());
        placeBesideHelped();
    }
    placed = true;
    show();
    raise();
    activateWindow();
    text->setFocus();
    announce(this, helpOpened.arg(helpClosedBy()));
}

void HelpWindow::showNow(const QString& now)
{
    nowLine->setText(now);
}

void HelpWindow::zoomTo(int percent)
{
    const QFont font = tahoma(ZoomSteps::scaled(helpTextSize, percent));
    nowLine->setFont(font);
    text->setFont(font);
    resize(ZoomSteps::scaled(helpNormalSize, percent)
               .boundedTo(helped->screen()->availableGeometry().size() - helpFrameRoom));
    keepOnScreen();
}

void HelpWindow::takeKey(WindowCommand command)
{
    switch (command) {
    case WindowCommand::Help:
        close();
        return;
    case WindowCommand::Copy:
        text->copy();
        return;
    default:
        emit keyPressed(command);
    }
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Without a window manager nothing else would give the keyboard back to the window.
void HelpWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    helped->activateWindow();
}

// Right of the helped window where the screen has room, else left of it, else at the
// screen's right edge.
void HelpWindow::placeBesideHelped()
{
    const QRect area = helped->screen()->availableGeometry();
    const QRect beside = helped->frameGeometry();
    const int width = this->width() + helpFrameRoom.width();
    int left = beside.right() + besideGap;
    if (left + width > area.right())
        left = beside.left() - besideGap - width;
    if (left < area.left())
        left = area.right() + 1 - width;
    move(left, beside.top());
    keepOnScreen();
}

// With its frame within the helped window's screen, which a large zoom step may leave
// little room on.
void HelpWindow::keepOnScreen()
{
    const QRect area = helped->screen()->availableGeometry();
    const QPoint limit = area.bottomRight() + QPoint(1, 1) -
                         QPoint(helpFrameRoom.width(), helpFrameRoom.height()) - QPoint(width(), height());
    move(std::max(area.left(), std::min(x(), limit.x())), std::max(area.top(), std::min(y(), limit.y())));
}
