/*
 * Sets the clipboard text and reads it back to report success.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    return clipboard->text() == text;
}
