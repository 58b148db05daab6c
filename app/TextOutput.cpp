// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextOutput.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <windows.h>

namespace {
// Sends a text to standard output or standard error. On Windows, show tries three places in turn:
// the standard handle if there is one, then the console of the parent process, then a message box.
// Each is used only when the one before is unavailable, so the text appears once. On other
// platforms the two print functions write to the streams directly.
enum class Stream { Output, Error };

// Writes to the console of the command prompt that started the program, if any. The
// prompt does not wait for a window program, so the text may follow its next prompt.
bool writeToParentConsole(const QString& text)
{
    // Fails when the parent has no console, which sends show on to the message box.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        // Works on a copy because replace() changes the string in place. WriteConsoleW takes
        // UTF-16, so no code page comes into it.
        const std::wstring wide =
            QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdWString();
        DWORD count = 0;
        written = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &count, nullptr);
        CloseHandle(console);
    }
    // Undoes the attachment whether or not the write worked.
    FreeConsole();
    return written;
}

void show(const QString& text, Stream stream)
{
    const DWORD handleId = stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    const HANDLE handle = GetStdHandle(handleId);
    // The handle is null when the process has no such stream, and INVALID_HANDLE_VALUE when the
    // query failed.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        std::fputs(qPrintable(text), stream == Stream::Output ? stdout : stderr);
        std::fflush(stream == Stream::Output ? stdout : stderr);
        return;
    }
    if (writeToParentConsole(text))
        return;
    // The final line break serves a terminal and would only add blank space to the box.
    const std::wstring wide = text.trimmed().toStdWString();
    const std::wstring title = QCoreApplication::applicationName().toStdWString();
    MessageBoxW(nullptr, wide.c_str(), title.c_str(),
                MB_OK | (stream == Stream::Output ? MB_ICONINFORMATION : MB_ICONWARNING));
}
} // namespace

void printAnswer(const QString& text)
{
    show(text, Stream::Output);
}

void printMistake(const QString& text)
{
    show(text, Stream::Error);
}
#else
void printAnswer(const QString& text)
{
    // The temporary buffer behind qPrintable lasts until the end of this statement, long enough
    // for fputs.
    std::fputs(qPrintable(text), stdout);
}

void printMistake(const QString& text)
{
    std::fputs(qPrintable(text), stderr);
}
#endif
