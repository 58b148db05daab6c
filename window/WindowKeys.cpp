// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>

namespace {
// Where the letters of the window's Ctrl keys lie on the keyboard, by the key codes XKB
// gives them under X11 and Wayland (Linux's input codes plus 8).
const std::pair<quint32, Qt::Key> ctrlLetterPlaces[] = {{54, Qt::Key_C}, {52, Qt::Key_Z}};

// Ctrl and the key that carries one of those letters, when the active layout puts a
// letter of another script there (Russian). Windows knows the letter by the key's
// virtual-key code.
std::optional<QKeyCombination> ctrlLetterByPlace(const QKeyEvent& event)
{
    const QString platform = QGuiApplication::platformName();
    const bool xkbKeyCodes = platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
    const bool letterBeyondLatin = event.key() > 0xff && event.key() < Qt::Key_Escape;
    if (!xkbKeyCodes || !letterBeyondLatin || event.modifiers() != Qt::ControlModifier)
        return std::nullopt;
    for (const auto& [code, letter] : ctrlLetterPlaces) {
        if (event.nativeScanCode() == code)
            return QKeyCombination(Qt::ControlModifier, letter);
    }
    return std::nullopt;
}

const KeyBinding* bindingOf(const QKeyEvent& event)
{
    if (const KeyBinding* binding = bindingOf(event.keyCombination()))
        return binding;
    const std::optional<QKeyCombination> byPlace = ctrlLetterByPlace(event);
    return byPlace ? bindingOf(*byPlace) : nullptr;
}
} // namespace

WindowKeys::WindowKeys(QWidget* watched) : QObject(watched), window(watched)
{
    // The platform window exists once the window is shown.
    window->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window) {
        if (event->type() == QEvent::Show && !watchingPlatformWindow && window->windowHandle()) {
            window->windowHandle()->installEventFilter(this);
            watchingPlatformWindow = true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const KeyBinding* binding = bindingOf(*static_cast<QKeyEvent*>(event));
    if (!binding)
        return false;
    emit pressed(binding->command);
    return true;
}
