// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "widgets/Clipboard.h"

#include <QAction>
#include <QMessageBox>

namespace {
const QString refusedMessage = QStringLiteral("Out of system resources.");
const QString listingLineEnd = QStringLiteral("\r\n");
} // namespace

// Window-wide keys, seen before the focused control. A key does what a click on its
// button would do, which is nothing while the button is disabled.
void MainWindow::createActions()
{
    auto* actionList = new QObject(this);
    actionList->setObjectName(QStringLiteral("ActionList1"));
    const auto action = [this, actionList](const QString& name, const QList<QKeySequence>& keys,
                                           auto execute) {
        auto* created = new QAction(name, actionList);
        created->setObjectName(name);
        created->setShortcuts(keys);
        created->setShortcutContext(Qt::WindowShortcut);
        connect(created, &QAction::triggered, this, execute);
        addAction(created);
    };
    action(QStringLiteral("aStart"), {QKeySequence(Qt::Key_F5)}, [this] { perform(&Run::start); });
    action(QStringLiteral("AStop"), {QKeySequence(Qt::Key_F6)}, [this] { perform(&Run::stop); });
    action(QStringLiteral("aAuto"), {QKeySequence(Qt::Key_F7)}, [this] { perform(&Run::startAutomatic); });
    action(QStringLiteral("aNext"), {QKeySequence(Qt::Key_F8)}, [this] { perform(&Run::next); });
    action(QStringLiteral("ACopyCode"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { copyListing(); });
    // Qt matches the keypad's plus and minus to these too. Ctrl+= is plus where plus
    // needs Shift.
    action(QStringLiteral("aZoomIn"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [this] { zoomIn(); });
    action(QStringLiteral("aZoomOut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomOut(); });
    action(QStringLiteral("aZoomBack"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { zoomBack(); });
}

void MainWindow::copyListing()
{
    QStringList lines;
    for (int i = 1; i <= ListingLines; ++i)
        lines << listingLine(i);
    if (!putOnClipboard(lines.join(listingLineEnd) + listingLineEnd))
        QMessageBox::critical(this, windowTitle(), refusedMessage);
}
