// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Clipboard.h"
#include "platform/TBitBtn.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString refusedMessage = QStringLiteral("Out of system resources.");
const QString listingLineEnd = QStringLiteral("\r\n");
} // namespace

void TForm1::CreateActions()
{
    // ActionList1 belongs to the form and the actions belong to it, so all are deleted with the
    // form.
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    const auto action = [this](const QString& name, const QKeySequence& key,
                               void (TForm1::*execute)(QObject*)) {
        auto* created = new QAction(name, ActionList1);
        created->setObjectName(name);
        created->setShortcut(key);
        created->setShortcutContext(Qt::WindowShortcut);
        // The lambda copies created and execute, because both locals are gone by the time a key
        // triggers the action.
        connect(created, &QAction::triggered, this, [this, created, execute] { (this->*execute)(created); });
        // A window-context shortcut works only for an action added to a widget; ownership by
        // ActionList1 is not enough.
        addAction(created);
        return created;
    };
    aStart = action(QStringLiteral("aStart"), QKeySequence(Qt::Key_F5), &TForm1::aStartExecute);
    AStop = action(QStringLiteral("AStop"), QKeySequence(Qt::Key_F6), &TForm1::AStopExecute);
    aAuto = action(QStringLiteral("aAuto"), QKeySequence(Qt::Key_F7), &TForm1::aAutoExecute);
    aNext = action(QStringLiteral("aNext"), QKeySequence(Qt::Key_F8), &TForm1::aNextExecute);
    ACopyCode =
        action(QStringLiteral("ACopyCode"), QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::ACopyCodeExecute);
}

// A key does what a click on its button would do, and nothing while the button is disabled.
void TForm1::aStartExecute(QObject*)
{
    if (bbStart->isEnabled())
        bbStartClick(nullptr);
}

void TForm1::AStopExecute(QObject*)
{
    if (bbStop->isEnabled())
        bbStopClick(nullptr);
}

void TForm1::aAutoExecute(QObject*)
{
    if (bbAuto->isEnabled())
        bbAutoClick(nullptr);
}

void TForm1::aNextExecute(QObject*)
{
    // During an automatic run bbNext is disabled, so F8 has no effect until the run is paused or a
    // manual one starts.
    if (bbNext->isEnabled())
        bbNextClick(nullptr);
}

void TForm1::ACopyCodeExecute(QObject*)
{
    QStringList lines;
    // Every listing line must have a label with the object name code1, code2 and so on, since
    // text() is called straight on what findChild returns.
    for (int i = 1; i <= ListingLines; ++i)
        lines << findChild<QLabel*>(QStringLiteral("code%1").arg(i))->text();
    // Every line ends in CR LF, the last included; join alone only puts breaks between lines.
    if (!putOnClipboard(lines.join(listingLineEnd) + listingLineEnd))
        QMessageBox::critical(this, windowTitle(), refusedMessage);
}
