// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyBindings.h"

#include <QList>
#include <QString>

// What a button's tooltip and a screen reader say of it: what its own command does, with
// `detail` when there is one (the pace of an automatic run), and its keys, then the
// commands with no button of their own that belong with it, each with its keys.
// The tooltip puts the keys in brackets, one command a line; the screen reader's words
// have no brackets or colons, which it would name aloud.
QString buttonToolTip(const QList<WindowCommand>& commands, const QString& detail = {});
QString buttonDescription(const QList<WindowCommand>& commands, const QString& detail = {});
