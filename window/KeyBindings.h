// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// What the window's keys can ask for.
enum class WindowCommand {
    Start,
    Next,
    Stop,
    Auto,
    Pause,
    Back,
    Slower,
    Faster,
    StepInFull,
    SpeechForm,
    Copy,
    ZoomIn,
    ZoomOut,
    ZoomBack,
    Help,
    ChooseValues,
    TraceTable,
};

// One command and the keys that give it.
struct KeyBinding
{
    WindowCommand command;
    QList<QKeySequence> keys;     // named wherever the keys are listed
    QList<QKeySequence> alsoKeys; // the same key as another layout or keyboard gives it, unnamed
    // in words, as a tooltip begins: "Выполнить следующий оператор"
    QString does;
    // in English, for the command line's help: "run the next statement"
    const char* summary;
};

// The language keys are named in: the window's, or the command line's English.
enum class KeyLanguage { Russian, English };

// The window's keys, in the order they are listed: the one record of them, which the
// window takes its keys from and the buttons and the help name them by.
const QList<KeyBinding>& keyBindings();
const KeyBinding& keyBinding(WindowCommand command);
// The keys as they are written and said: "Ctrl+Z или Backspace", "Ctrl+Z or Backspace".
QString keyNames(const KeyBinding& binding, KeyLanguage language = KeyLanguage::Russian);
// The binding of a key pressed with exactly its modifiers, if any. A key of the keypad
// counts as the same key of the main keyboard, and Shift as part of a symbol it types
// ("+" is Shift and "=" on many layouts).
const KeyBinding* bindingOf(QKeyCombination pressed);
