#include "tests/support/desktop.h"

#include <algorithm>
#include <utility>

#include "platform/com/owners.h"

namespace test {
namespace {

thread_local BoxReader* currentReader;

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

bool IsOfClass(HWND window, const wchar_t* name) {
    wchar_t actual[64] = L"";
    GetClassNameW(window, actual, std::size(actual));
    return lstrcmpiW(actual, name) == 0;
}

HWND First(const std::vector<HWND>& windows, auto matches) {
    const auto found = std::ranges::find_if(windows, matches);
    return found == windows.end() ? nullptr : *found;
}

// What tells the add-in's window from a message box: a control that takes the focus and is no button.
HWND ContainerIn(HWND window) {
    return First(Children(window), [](HWND child) {
        return GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP && !IsOfClass(child, L"Button");
    });
}

HWND ButtonCaptioned(std::wstring_view caption) {
    return First(Children(AddInWindow()), [&](HWND child) { return TextOf(child) == caption; });
}

bool PumpFor(DWORD milliseconds, const std::function<bool()>& happened) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < milliseconds;) {
        Pump();
        if (happened()) return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return false;
}

}  // namespace

void Pump() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Settle() {
    PumpFor(200, [] { return false; });
}

bool PumpUntil(const std::function<bool()>& happened) {
    return PumpFor(15'000, happened);
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) { return IsOfClass(window, L"IME"); });  // the system's own
    return windows;
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    if (window) EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::wstring TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    GetWindowTextW(window, text.data(), text.size() + 1);
    return text;
}

RECT AreaIn(HWND parent, HWND child) {
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

HWND AddInWindow() {
    return First(ThreadWindows(), ContainerIn);
}
HWND OkButton() {
    return ButtonCaptioned(L"确定");
}
HWND CancelButton() {
    return ButtonCaptioned(L"取消");
}
HWND Container() {
    return ContainerIn(AddInWindow());
}

void Press(WORD key, WORD modifier) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
    Settle();
}

void ClickOn(HWND window) {
    const RECT area = AreaIn(nullptr, window);
    SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Settle();
}

std::vector<DWORD> PixelsOnScreen(HWND window) {
    RECT area{};
    POINT corner{};
    GetClientRect(window, &area);
    ClientToScreen(window, &corner);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, area.right, -area.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};

    void* bits = nullptr;
    const folvane::Unique<HBITMAP, DeleteObject> bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const folvane::Unique<HDC, DeleteDC> screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    const folvane::Unique<HDC, DeleteDC> copy(CreateCompatibleDC(screen.get()));
    SelectObject(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, area.right, area.bottom, screen.get(), corner.x, corner.y, SRCCOPY);

    std::vector<DWORD> pixels(area.right * area.bottom);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<DWORD*>(bits)[i] & 0xFFFFFF;
    return pixels;
}

BoxReader::BoxReader() : timer_(SetTimer(nullptr, 0, 20, Look)) {
    currentReader = this;
}

BoxReader::~BoxReader() {
    KillTimer(nullptr, timer_);
    currentReader = nullptr;
}

std::vector<std::wstring> BoxReader::TakePrompts() {
    std::vector<std::wstring> prompts;
    for (const Box& box : std::exchange(seen, {})) prompts.push_back(box.prompt);
    return prompts;
}

// A timer's messages are dispatched by the box's own loop too.
void CALLBACK BoxReader::Look(HWND, UINT, UINT_PTR, DWORD) {
    BoxReader* const reader = currentReader;
    if (!reader || reader->looking_) return;
    const HWND window = First(ThreadWindows(), [](HWND candidate) {
        return IsWindowVisible(candidate) && IsOfClass(candidate, L"#32770") && !ContainerIn(candidate);
    });
    if (!window) return;

    Box box{TextOf(window), L"", GetWindow(window, GW_OWNER), 0};
    for (const HWND child : Children(window)) {
        if (IsOfClass(child, L"Static")) box.prompt += TextOf(child);
        if (IsOfClass(child, L"Button") && IsWindowVisible(child)) ++box.buttons;
    }
    reader->seen.push_back(box);

    reader->looking_ = true;
    if (reader->whileOpen) reader->whileOpen(window);
    reader->looking_ = false;
    SendMessageW(window, WM_COMMAND, IDOK, 0);
}

}  // namespace test
