/*
 * An application-wide event filter intercepts the ShortcutOverride event that Qt sends to the
 * focused widget ahead of a key press, and withholds it when the key equals an action's shortcut
 * in the given window.
 */
#include "ShortcutsFirst.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace {
class ShortcutOverrideRefusal : public QObject
{
public:
    explicit ShortcutOverrideRefusal(QWidget* owner) : QObject(owner), window(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target->window() != window || !matchesAction(*static_cast<QKeyEvent*>(event)))
            return false;
        event->ignore();
        // Returning true keeps the event from the control; left ignored, it tells Qt to go on to
        // the shortcut.
        return true;
    }

private:
    bool matchesAction(const QKeyEvent& key) const
    {
        const QKeySequence pressed(key.keyCombination());
        const QList<QAction*> actions = window->actions();
        return std::any_of(actions.begin(), actions.end(),
                           [&](const QAction* action) { return action->shortcut() == pressed; });
    }

    QWidget* window;
};
} // namespace

void giveWindowShortcutsPriority(QWidget* window)
{
    // The window owns the filter, so both go together.
    qApp->installEventFilter(new ShortcutOverrideRefusal(window));
}
