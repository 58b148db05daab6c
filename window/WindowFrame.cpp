// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFrame.h"

#include <QWidget>
#include <algorithm>

namespace {
// The window managers' frames as measured: xfwm4 4.18's (5, 29, 5, 5) and openbox 3.6's
// (1, 20, 1, 1) in their default themes. Before the first show no window manager has
// framed the window, so the fit tests and the keeping on the screen count at least the
// larger frame, whenever they come.
constexpr QMargins frameAllowance{5, 29, 5, 5};
} // namespace

QMargins windowFrame(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {std::max(inner.left() - outer.left(), frameAllowance.left()),
            std::max(inner.top() - outer.top(), frameAllowance.top()),
            std::max(outer.right() - inner.right(), frameAllowance.right()),
            std::max(outer.bottom() - inner.bottom(), frameAllowance.bottom())};
}
