// SPDX-License-Identifier: GPL-3.0-or-later
// A UI Automation client, as a screen reader is one: finds the program's window, asks UI
// Automation for its element (which sends the window WM_GETOBJECT, after which Qt raises
// its events) and writes every element of its tree, depth first, one a line in UTF-8:
// name, full description and help text, separated by tabs. MinGW's import library lacks
// these functions: they are looked up in uiautomationcore.dll.
// Usage: uia_client.exe OUTPUT-FILE
#include <cstdio>
#include <string>
#include <windows.h>

namespace {
// Walks the window's element tree through a table of five looked-up functions, a Uia, which the
// helpers take by reference. wmain fills the table and checks it, since the helpers call through
// it unchecked; then pickQtWindow chooses the window, whose handle becomes the root Node. write
// recurses from there, moving with step and reading texts with property. A Node got from step
// belongs to the caller, who gives it back with nodeRelease.
DECLARE_HANDLE(Node);
enum class Direction { FirstChild = 3, NextSibling = 1 };
struct Condition
{
    int type; // ConditionType_True
};
struct CacheRequest
{
    Condition* view;
    int scope; // TreeScope_Element
    int* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    int elementMode; // AutomationElementMode_Full
};
constexpr int conditionTrue = 0;
constexpr int scopeElement = 1;
constexpr int modeFull = 1;
constexpr int nameProperty = 30005;
constexpr int helpTextProperty = 30013;
constexpr int fullDescriptionProperty = 30159;
constexpr int deepestTree = 12;

using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);
using Navigate = HRESULT(WINAPI*)(Node, Direction, Condition*, CacheRequest*, SAFEARRAY**, BSTR*);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT*, Node*);
using NodeRelease = BOOL(WINAPI*)(Node);

struct Uia
{
    NodeFromHandle nodeFromHandle;
    GetPropertyValue getPropertyValue;
    Navigate navigate;
    NodeFromVariant nodeFromVariant;
    NodeRelease nodeRelease;
};

template <typename Function> Function find(HMODULE library, const char* name)
{
    // The detour through void* keeps the compiler from warning about a cast between unlike
    // function types.
    auto* found = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    if (!found)
        std::fprintf(stderr, "uia_client: uiautomationcore.dll has no %s\n", name);
    return found;
}

std::string utf8(const wchar_t* text, int length)
{
    // This call only measures. With an explicit length no terminator is counted: one "é" gives
    // size 2. A length of 0 gives 0, and so an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string converted(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, converted.data(), size, nullptr, nullptr);
    return converted;
}

std::string property(const Uia& uia, Node node, int id)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    // A failed call or a value that is not a string yields an empty text, so a line keeps its two
    // tabs.
    if (SUCCEEDED(uia.getPropertyValue(node, id, &value)) && value.vt == VT_BSTR)
        text = utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    // Frees the BSTR, so the text has to be converted before this.
    VariantClear(&value);
    return text;
}

// Returns null both at the end of the tree in that direction and when navigation fails; write ends
// its loop on either.
Node step(const Uia& uia, Node from, Direction direction)
{
    Condition all{conditionTrue};
    // Asks for the element alone, with no properties or patterns fetched ahead: property queries
    // each text itself.
    CacheRequest request{&all, scopeElement, nullptr, 0, nullptr, 0, modeFull};
    SAFEARRAY* found = nullptr;
    BSTR structure = nullptr;
    Node next = nullptr;
    if (SUCCEEDED(uia.navigate(from, direction, &all, &request, &found, &structure)) && found) {
        // The array has two dimensions, hence two indices; the first entry is the element reached.
        LONG first[2] = {0, 0};
        VARIANT element;
        VariantInit(&element);
        if (SUCCEEDED(SafeArrayGetElement(found, first, &element)))
            uia.nodeFromVariant(&element, &next);
        SafeArrayDestroy(found);
    }
    SysFreeString(structure);
    return next;
}

void write(const Uia& uia, Node node, int depth, FILE* out)
{
    std::fprintf(out, "%s\t%s\t%s\n", property(uia, node, nameProperty).c_str(),
                 property(uia, node, fullDescriptionProperty).c_str(),
                 property(uia, node, helpTextProperty).c_str());
    // The root has depth 0, so elements at depth 12 are still written but their children are not.
    if (depth == deepestTree)
        return;
    for (Node child = step(uia, node, Direction::FirstChild); child;) {
        write(uia, child, depth + 1, out);
        // The sibling is looked up from the child, so this must come before the child's release.
        Node sibling = step(uia, child, Direction::NextSibling);
        uia.nodeRelease(child);
        child = sibling;
    }
}

// The program's window: the one visible top-level window of a Qt window class.
BOOL CALLBACK pickQtWindow(HWND window, LPARAM found)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // rfind from position 0 can match only at the start: "Qt6Window" passes, "MyQt" does not. If
    // the class name can't be read, it stays empty and fails the test.
    if (IsWindowVisible(window) && std::wstring(className).rfind(L"Qt", 0) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        // Ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_client.exe OUTPUT-FILE\n");
        return 2;
    }
    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    if (!library)
        return 1;
    // All five lookups run before the check, so each missing function is named on stderr, not just
    // the first.
    const Uia uia{find<NodeFromHandle>(library, "UiaNodeFromHandle"),
                  find<GetPropertyValue>(library, "UiaGetPropertyValue"),
                  find<Navigate>(library, "UiaNavigate"),
                  find<NodeFromVariant>(library, "UiaHUiaNodeFromVariant"),
                  find<NodeRelease>(library, "UiaNodeRelease")};
    if (!uia.nodeFromHandle || !uia.getPropertyValue || !uia.navigate || !uia.nodeFromVariant ||
        !uia.nodeRelease)
        return 1;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HWND window = nullptr;
    EnumWindows(pickQtWindow, reinterpret_cast<LPARAM>(&window));
    Node root = nullptr;
    if (!window || FAILED(uia.nodeFromHandle(window, &root)) || !root) {
        std::fprintf(stderr, "uia_client: no element for the program's window\n");
        return 1;
    }
    // Binary mode keeps each line end a single \n.
    FILE* out = _wfopen(argv[1], L"wb");
    if (!out)
        return 1;
    write(uia, root, 0, out);
    std::fclose(out);
    uia.nodeRelease(root);
    CoUninitialize();
    return 0;
}
