// SPDX-License-Identifier: GPL-3.0-or-later
// Says, for each visible top-level window of the program named on the command line,
// what Windows draws its frame and taskbar button from: its styles, its owner and its DPI
// awareness, one "name=value" a line, for a shell check to hold against the design. (Its
// icons cannot be read from another process under Wine; the X server shows them.) Built
// and run under Wine by scripts/windows/test.sh.
// Usage: window-styles.exe PROGRAM.exe
#define _WIN32_WINNT 0x0A00
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static const wchar_t* program;
static int found;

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

static BOOL CALLBACK describe(HWND window, LPARAM unused)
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

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        fputs("usage: window-styles.exe PROGRAM.exe\n", stderr);
        return 2;
    }
    program = argv[1];
    EnumWindows(describe, 0);
    return found > 0 ? 0 : 1;
}
