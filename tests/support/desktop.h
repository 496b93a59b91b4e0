// This thread's windows, as a user meets them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

// Each runs a host's message loop, which only translates and dispatches.
void Pump();                                            // until no message waits
void Settle();                                          // until the window manager has had its say
bool PumpUntil(const std::function<bool()>& happened);  // false if it does not happen

// Top-level windows, visible or not.
std::vector<HWND> ThreadWindows();
std::vector<HWND> Children(HWND window);
std::wstring TextOf(HWND window);
RECT AreaIn(HWND parent, HWND child);

// The add-in's window and its controls; null while it is not loaded.
HWND AddInWindow();
HWND OkButton();
HWND CancelButton();
HWND Container();
inline bool AddInVisible() {
    return IsWindowVisible(AddInWindow());
}

// Real input, through the system's queue.
void Press(WORD key, WORD modifier = 0);
void ClickOn(HWND window);

// What the screen shows in a window's client area, row by row, as 0xRRGGBB.
std::vector<DWORD> PixelsOnScreen(HWND window);

// Reads each message box that opens on this thread, and closes it.
class BoxReader {
public:
    struct Box {
        std::wstring title, prompt;
        HWND owner;
        int buttons;
    };

    BoxReader();
    BoxReader(const BoxReader&) = delete;
    ~BoxReader();

    // The prompts of the boxes since the last time.
    std::vector<std::wstring> TakePrompts();

    std::vector<Box> seen;
    std::function<void(HWND box)> whileOpen;

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD);

    UINT_PTR timer_;
    bool looking_ = false;
};

}  // namespace test
