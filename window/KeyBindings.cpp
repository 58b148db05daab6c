// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyBindings.h"

#include <QStringList>
#include <algorithm>
#include <cassert>

namespace {
// Said as words: a screen reader would say nothing for "-", and a teacher reads them so.
QString keyName(const QKeySequence& sequence, KeyLanguage language)
{
    const bool russian = language == KeyLanguage::Russian;
    // Only the sequence's first combination is named, so a binding of several strokes would lose
    // the rest. The bindings below have one combination per sequence.
    const QKeyCombination combination = sequence[0];
    QString key;
    switch (combination.key()) {
    case Qt::Key_Minus:
        key = russian ? QStringLiteral("минус") : QStringLiteral("minus");
        break;
    case Qt::Key_Plus:
        key = russian ? QStringLiteral("плюс") : QStringLiteral("plus");
        break;
    default:
        // Named without its modifiers, which are put back below. This way "Ctrl+" stands the same
        // before a key said as a word and one named by Qt.
        key = QKeySequence(combination.key()).toString(QKeySequence::NativeText);
    }
    // Ctrl is the only modifier put back: Ctrl with "-" becomes "Ctrl+минус" or "Ctrl+minus". A
    // binding with Shift or Alt would be named without them.
    return combination.keyboardModifiers().testFlag(Qt::ControlModifier) ? QStringLiteral("Ctrl+") + key
                                                                         : key;
}

// A symbol typed with Shift, such as "+": not a letter, a digit or a named key.
bool isShiftedSymbol(QKeyCombination pressed)
{
    const int key = int(pressed.key());
    // Named keys lie beyond any character.
    const bool printable = key > 0x20 && key < 0x100;
    // Shift with "+" passes. Shift with Z fails as a letter, and Shift with F5 fails because its
    // code lies far above 0x100.
    return pressed.keyboardModifiers().testFlag(Qt::ShiftModifier) && printable &&
           !QChar(char16_t(key)).isLetterOrNumber();
}
} // namespace

// The list is built on the first call and kept until the program ends, so references and pointers
// to its rows may be held.
const QList<KeyBinding>& keyBindings()
{
    // Searches take the first row that matches, so a key or a command entered in two rows would
    // find only the earlier one.
    static const QList<KeyBinding> bindings{
        {WindowCommand::Start,
         {QKeySequence(Qt::Key_F5)},
         {},
         QStringLiteral("Начать пошаговое выполнение"),
         "start a run stepped by hand"},
        {WindowCommand::Next,
         {QKeySequence(Qt::Key_F8)},
         {},
         QStringLiteral("Выполнить следующий оператор"),
         "run the next statement"},
        {WindowCommand::Stop,
         {QKeySequence(Qt::Key_F6)},
         {},
         QStringLiteral("Остановить выполнение"),
         "stop the run"},
        {WindowCommand::Auto,
         {QKeySequence(Qt::Key_F7)},
         {},
         QStringLiteral("Выполнять автоматически"),
         "run by itself, a step at the pace"},
        {WindowCommand::Pause,
         {QKeySequence(Qt::Key_Pause)},
         {},
         QStringLiteral("Переключить автоматическое и пошаговое выполнение"),
         "switch between running by itself and stepping by hand"},
        {WindowCommand::Back,
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
         {},
         QStringLiteral("Шаг назад"),
         "take the last step back (a run by itself pauses)"},
        {WindowCommand::Slower,
         {QKeySequence(Qt::Key_Minus)},
         {},
         QStringLiteral("Темп медленнее"),
         "a slower pace"},
        {WindowCommand::Faster,
         {QKeySequence(Qt::Key_Plus)},
         {QKeySequence(Qt::Key_Equal)},
         QStringLiteral("Темп быстрее"),
         "a faster pace"},
        {WindowCommand::StepInFull,
         {QKeySequence(Qt::Key_F9)},
         {},
         QStringLiteral("Шаг полностью для экранного диктора"),
         "a screen reader says the current step in full"},
        {WindowCommand::SpeechForm,
         {QKeySequence(Qt::Key_F11)},
         {},
         QStringLiteral("Экранный диктор кратко или подробно"),
         "a screen reader tells each step briefly or with its statement"},
        {WindowCommand::Copy,
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         {},
         QStringLiteral("Скопировать текст программы"),
         "copy the program's text"},
        {WindowCommand::ZoomIn,
         {QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         {QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         QStringLiteral("Крупнее"),
         "a larger window"},
        {WindowCommand::ZoomOut,
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         {},
         QStringLiteral("Мельче"),
         "a smaller window"},
        {WindowCommand::ZoomBack,
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         {},
         QStringLiteral("Обычный размер"),
         "the window at its own size"},
    };
    return bindings;
}

// The command must have a row in the list, since the result is a reference and can't say that
// nothing was found. The assert checks this only in builds that keep asserts.
const KeyBinding& keyBinding(WindowCommand command)
{
    const QList<KeyBinding>& bindings = keyBindings();
    const auto found = std::find_if(bindings.begin(), bindings.end(), [command](const KeyBinding& binding) {
        return binding.command == command;
    });
    assert(found != bindings.end());
    return *found;
}

// Joins the names in the order the row lists its keys and leaves out alsoKeys: Faster gives just
// "плюс", though "=" works too.
QString keyNames(const KeyBinding& binding, KeyLanguage language)
{
    QStringList names;
    for (const QKeySequence& key : binding.keys)
        names << keyName(key, language);
    return names.join(language == KeyLanguage::Russian ? QStringLiteral(" или ") : QStringLiteral(" or "));
}

// Brings the key to the form the list uses, then looks for an exact match. Ctrl+Shift with "+"
// loses its Shift and finds ZoomIn, while Shift+F5 keeps it and finds nothing.
const KeyBinding* bindingOf(QKeyCombination pressed)
{
    // The listed sequences have no keypad flag, so with it left on a keypad key would match none
    // of them.
    Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    // Shift is dropped for symbols alone. Letters keep it, so Ctrl+Shift+Z isn't taken for Ctrl+Z.
    if (isShiftedSymbol(pressed))
        modifiers &= ~Qt::ShiftModifier;
    const QKeySequence key(QKeyCombination(modifiers, pressed.key()));
    for (const KeyBinding& binding : keyBindings()) {
        // The keys left unnamed are matched just as the named ones are.
        if (binding.keys.contains(key) || binding.alsoKeys.contains(key))
            return &binding;
    }
    return nullptr;
}
