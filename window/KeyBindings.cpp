// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyBindings.h"

#include <QStringList>
#include <algorithm>
#include <cassert>

namespace {
// Said as words: a screen reader would say nothing for "-", and a teacher reads them so.
QString keyName(const QKeySequence& sequence)
{
    const QKeyCombination combination = sequence[0];
    QString key;
    switch (combination.key()) {
    case Qt::Key_Minus:
        key = QStringLiteral("минус");
        break;
    case Qt::Key_Plus:
        key = QStringLiteral("плюс");
        break;
    default:
        key = QKeySequence(combination.key()).toString(QKeySequence::NativeText);
    }
    return combination.keyboardModifiers().testFlag(Qt::ControlModifier) ? QStringLiteral("Ctrl+") + key
                                                                         : key;
}

// A symbol typed with Shift, such as "+": not a letter, a digit or a named key.
bool isShiftedSymbol(QKeyCombination pressed)
{
    // A named key's code is no character: QChar asserts on it.
    const int key = int(pressed.key());
    return pressed.keyboardModifiers().testFlag(Qt::ShiftModifier) && key > 0x20 && key < 0x100 &&
           !QChar(key).isLetterOrNumber();
}
} // namespace

const QList<KeyBinding>& keyBindings()
{
    static const QList<KeyBinding> bindings{
        {WindowCommand::Start, {QKeySequence(Qt::Key_F5)}, {}, QStringLiteral("Начать пошаговое выполнение")},
        {WindowCommand::Next, {QKeySequence(Qt::Key_F8)}, {}, QStringLiteral("Выполнить следующий оператор")},
        {WindowCommand::Stop, {QKeySequence(Qt::Key_F6)}, {}, QStringLiteral("Остановить выполнение")},
        {WindowCommand::Auto, {QKeySequence(Qt::Key_F7)}, {}, QStringLiteral("Выполнять автоматически")},
        {WindowCommand::Pause,
         {QKeySequence(Qt::Key_Pause)},
         {},
         QStringLiteral("Переключить автоматическое и пошаговое выполнение")},
        {WindowCommand::Back,
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
         {},
         QStringLiteral("Шаг назад")},
        {WindowCommand::Slower, {QKeySequence(Qt::Key_Minus)}, {}, QStringLiteral("Темп медленнее")},
        {WindowCommand::Faster,
         {QKeySequence(Qt::Key_Plus)},
         {QKeySequence(Qt::Key_Equal)},
         QStringLiteral("Темп быстрее")},
        {WindowCommand::StepInFull,
         {QKeySequence(Qt::Key_F9)},
         {},
         QStringLiteral("Шаг полностью для экранного диктора")},
        {WindowCommand::SpeechForm,
         {QKeySequence(Qt::Key_F11)},
         {},
         QStringLiteral("Экранный диктор кратко или подробно")},
        {WindowCommand::Copy,
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         {},
         QStringLiteral("Скопировать текст программы")},
        {WindowCommand::ZoomIn,
         {QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         {QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         QStringLiteral("Крупнее")},
        {WindowCommand::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, {}, QStringLiteral("Мельче")},
        {WindowCommand::ZoomBack, {QKeySequence(Qt::CTRL | Qt::Key_0)}, {}, QStringLiteral("Обычный размер")},
        // F2 and F3, beside F1's help: lesson tools left of the run's keys; no screen reader
        // takes them bare (Orca's desktop keys are the keypad's and Insert's, NVDA's with
        // Insert or CapsLock), and unlike a Ctrl letter they need no layout's place.
        {WindowCommand::ChooseValues,
         {QKeySequence(Qt::Key_F2)},
         {},
         QStringLiteral("Задать значения массива или случайные")},
        {WindowCommand::TraceTable, {QKeySequence(Qt::Key_F3)}, {}, QStringLiteral("Трассировочная таблица")},
    };
    return bindings;
}

const KeyBinding& keyBinding(WindowCommand command)
{
    const QList<KeyBinding>& bindings = keyBindings();
    const auto found = std::find_if(bindings.begin(), bindings.end(), [command](const KeyBinding& binding) {
        return binding.command == command;
    });
    assert(found != bindings.end());
    return *found;
}

QString keyNames(const KeyBinding& binding)
{
    QStringList names;
    for (const QKeySequence& key : binding.keys)
        names << keyName(key);
    return names.join(QStringLiteral(" или "));
}

const KeyBinding* bindingOf(QKeyCombination pressed)
{
    Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    if (isShiftedSymbol(pressed))
        modifiers &= ~Qt::ShiftModifier;
    const QKeySequence key(QKeyCombination(modifiers, pressed.key()));
    for (const KeyBinding& binding : keyBindings()) {
        if (binding.keys.contains(key) || binding.alsoKeys.contains(key))
            return &binding;
    }
    return nullptr;
}
