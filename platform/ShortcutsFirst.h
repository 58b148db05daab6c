#pragma once

class QWidget;

// Lets the window's own shortcuts win over the focused control. Qt lets a control
// claim a key first (the screen area claims Ctrl+C while text is selected); for a key
// that exactly matches one of the window's actions, the claim is refused so the action
// runs instead.
void giveWindowShortcutsPriority(QWidget* window);
