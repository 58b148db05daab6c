// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the visible top-level windows of the program named on the command line as Windows
// holds them, for a shell check to compare with the design, one line for each thing:
// "styles": what Windows draws the frame and the taskbar button from, its styles, its
// owner and its DPI awareness, as "name=value" (its icons cannot be read from another
// process under Wine; the X server shows them);
// "texts": the caption, then each visible control's class, checked state and text
// (its first line, up to 80 characters), separated by tabs, in UTF-8.
// Built by scripts/windows/build.sh, run under Wine by scripts/windows/test.sh.
// Usage: window-probe.exe styles|texts PROGRAM.exe
#define _WIN32_WINNT 0x0A00
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static const wchar_t* program;
static int found;
enum { textLength = 80 };

static const char* yesNo(BOOL value)
{
    return value ? "yes" : "no";
}

static BOOL ofProgram(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return FALSE;
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    BOOL named = QueryFullProcessImageNameW(process, 0, path, &length);
    CloseHandle(process);
    if (!named)
        return FALSE;
    const wchar_t* name = wcsrchr(path, L'\\');
    return _wcsicmp(name ? name + 1 : path, program) == 0;
}

// Wine tells per-monitor awareness v2 from v1 only in the manifest, which is read elsewhere.
static const char* dpiAwareness(HWND window)
{
    switch (GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window))) {
    case DPI_AWARENESS_PER_MONITOR_AWARE:
        return "per-monitor";
    case DPI_AWARENESS_SYSTEM_AWARE:
        return "system";
    case DPI_AWARENESS_UNAWARE:
        return "unaware";
    default:
        return "unknown";
    }
}

static BOOL CALLBACK describeStyles(HWND window, LPARAM unused)
{
    (void)unused;
    if (!IsWindowVisible(window) || !ofProgram(window))
        return TRUE;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    printf("window=%p\n", (void*)window);
    printf("caption=%s\n", yesNo((style & WS_CAPTION) == WS_CAPTION));
    printf("system-menu=%s\n", yesNo((style & WS_SYSMENU) != 0));
    printf("minimize-box=%s\n", yesNo((style & WS_MINIMIZEBOX) != 0));
    printf("maximize-box=%s\n", yesNo((style & WS_MAXIMIZEBOX) != 0));
    printf("resizing-border=%s\n", yesNo((style & WS_THICKFRAME) != 0));
    printf("dialog-modal-frame=%s\n", yesNo((exStyle & WS_EX_DLGMODALFRAME) != 0));
    printf("tool-window=%s\n", yesNo((exStyle & WS_EX_TOOLWINDOW) != 0));
    printf("owner=%s\n", GetWindow(window, GW_OWNER) ? "yes" : "none");
    printf("dpi-awareness=%s\n", dpiAwareness(window));
    ++found;
    return TRUE;
}

static void printText(const wchar_t* text)
{
    char utf8[4 * textLength + 1];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, (int)wcscspn(text, L"\r\n"), utf8,
                                           (int)sizeof utf8 - 1, NULL, NULL);
    fwrite(utf8, 1, (size_t)length, stdout);
}

// The text as the control gives it to another process.
static void readText(HWND window, wchar_t (*text)[textLength + 1])
{
    DWORD_PTR length = 0;
    (*text)[0] = L'\0';
    SendMessageTimeoutW(window, WM_GETTEXT, textLength + 1, (LPARAM)*text, SMTO_ABORTIFHUNG, 2000, &length);
    (*text)[textLength] = L'\0';
}

static BOOL CALLBACK describeControl(HWND control, LPARAM unused)
{
    (void)unused;
    if (!IsWindowVisible(control))
        return TRUE;
    wchar_t className[64];
    wchar_t text[textLength + 1];
    GetClassNameW(control, className, 64);
    readText(control, &text);
    DWORD_PTR checked = 0;
    SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &checked);
    printText(className);
    printf("\t%s\t", _wcsicmp(className, L"Button") == 0 && checked == BST_CHECKED ? "checked" : "-");
    printText(text);
    printf("\n");
    return TRUE;
}

static BOOL CALLBACK describeTexts(HWND window, LPARAM unused)
{
    (void)unused;
    if (!IsWindowVisible(window) || !ofProgram(window))
        return TRUE;
    wchar_t caption[textLength + 1];
    readText(window, &caption);
    printf("caption\t-\t");
    printText(caption);
    printf("\n");
    EnumChildWindows(window, describeControl, 0);
    ++found;
    return TRUE;
}

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3 || (wcscmp(argv[1], L"styles") != 0 && wcscmp(argv[1], L"texts") != 0)) {
        fputs("usage: window-probe.exe styles|texts PROGRAM.exe\n", stderr);
        return 2;
    }
    program = argv[2];
    EnumWindows(wcscmp(argv[1], L"styles") == 0 ? describeStyles : describeTexts, 0);
    return found > 0 ? 0 : 1;
}
