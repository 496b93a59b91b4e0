// What the add-in costs its host, beside the least that anything in its place would cost.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "host/apartment.h"
#include "host/host.h"
#include "interfaces/connect.h"
#include "interfaces/designer.h"
#include "tests/support/desktop.h"
#include "tests/support/dll.h"
#include "tests/support/usage.h"

namespace {

using namespace test;
using folvane::Unique;

double Milliseconds(auto work) {
    LARGE_INTEGER start, end, frequency;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    // The 1000.0 comes first so that the whole sum is done in floating point: 25,000 ticks at
    // 10,000,000 a second give 2.5, where integer division would give 0.
    return 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// Sorts its own copy. An odd count has a true middle: 41 times give index 20, with 20 on either
// side. The list must not be empty.
double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The two sides take turns, so that whatever else the machine does falls on both.
void Compare(const char* figure, int rounds, double target, auto ours, auto baseline) {
    std::vector<double> ourTimes, baseTimes;
    for (int i = 0; i < rounds; ++i) {
        ourTimes.push_back(ours());
        baseTimes.push_back(baseline());
    }
    // The median keeps a few slow rounds from moving the figure. `target` is only printed, so a
    // ratio above it does not change the exit code.
    const double our = Median(ourTimes), base = Median(baseTimes);
    std::printf("%-26s %.2f x  (%.3f ms against %.3f ms; at most %.2f x)\n", figure, our / base, our, base,
                target);
}

double LoadAndUnload(const wchar_t* file) {
    // The object dies inside the lambda, so its destructor is timed as well.
    return Milliseconds([&] { const Dll dll(file); });
}

// Without RDW_INVALIDATE this paints only what is already due, and does so before returning.
// GdiFlush then pushes out batched drawing, so that it falls within the measured time.
void Paint(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

double ShowAddIn(const Dll& dll) {
    Settle();
    // A new object each round, made before the clock starts. It has no form yet, so the time of
    // Show includes creating one.
    const auto connect = dll.Create<_Connect>();
    const double time = Milliseconds([&] {
        connect->Show();
        Paint(GetActiveWindow());
    });
    // Show returns S_OK even when the form could not be made or shown, so success is judged by the
    // window itself: it must be visible, with no area still waiting to be painted.
    if (!AddInVisible() || GetUpdateRect(Container(), nullptr, FALSE))
        throw std::runtime_error("nothing was painted");
    Settle();
    // Unloads the window and ends the cycle between it and the object. Releasing `connect` alone
    // would leave both alive into the next round.
    As<DesignerEvents>(connect.Get())->OnDisconnection(0, nullptr);
    return time;
}

double ShowBareWindow() {
    Settle();
    const std::vector<DWORD> pixels(145 * 169, 0xFFFFFF);
    Unique<HBITMAP, DeleteObject> bitmap;
    // Declared after the bitmap and so destroyed before it, while the picture control may still be
    // using it. Both go after the time is taken.
    Unique<HWND, DestroyWindow> window;
    const double time = Milliseconds([&] {
        window.reset(CreateWindowExW(WS_EX_DLGMODALFRAME, WC_DIALOG, L"Bare",
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU, 340, 280, 343, 203, nullptr, nullptr,
                                     nullptr, nullptr));
        const auto control = [&](const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y,
                                 int width, int height) {
            const HWND child = CreateWindowW(kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                             window.get(), nullptr, nullptr, nullptr);
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                         FALSE);
            return child;
        };
        control(L"Button", L"确定", WS_TABSTOP, 224, 16, 81, 25);
        control(L"Button", L"取消", WS_TABSTOP, 224, 48, 81, 25);
        bitmap.reset(CreateBitmap(145, 169, 1, 32, pixels.data()));
        SendMessageW(control(L"Static", L"", SS_BITMAP, 40, 0, 145, 169), STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(bitmap.get()));
        // The window is created hidden and shown only once its controls are in place, so they are
        // painted together.
        ShowWindow(window.get(), SW_SHOW);
        SetForegroundWindow(window.get());
        Paint(window.get());
    });
    Settle();
    return time;
}

// What goes back to the heap when the add-in is released, which leaves the host's own memory out of it.
size_t HeapWhileConnected(const Dll& dll) {
    host::Host host;
    // Room for the records is set aside early, so that the list does not grow between the two
    // readings and count against the add-in.
    host.calls.reserve(100);
    auto designer = dll.Create<DesignerEvents>();
    // Mode 1 is neither restore (0) nor show now (2), so only the menu is attached. With no window
    // there is no cycle, and the Reset below is enough to free the object.
    designer->OnConnection(host.Application(), 1, nullptr, nullptr);
    const size_t connected = HeapBytesInUse();
    designer.Reset();
    host.calls.pop_back();  // its record of the sink's detachment
    return connected - HeapBytesInUse();
}

}  // namespace

int main() try {
    // Comes first so that it is destroyed last, after the DLL and every object made from it.
    const host::Apartment apartment;
    Compare(
        "load and unload", 501, 1.25, [] { return LoadAndUnload(L".\\vesk.dll"); },
        [] { return LoadAndUnload(L".\\bench\\empty.dll"); });

    // Loaded only after the first comparison: while a module is held, loading it again merely
    // raises its count, and there would be little left to time.
    const Dll dll;
    Compare(
        "first Show until painted", 41, 1.5, [&] { return ShowAddIn(dll); }, ShowBareWindow);
    std::printf("%-26s %llu bytes  (at most 2450000)\n", "size of vesk.dll",
                std::filesystem::file_size("vesk.dll"));
    std::printf("%-26s %zu bytes  (at most 4096)\n", "heap before the first Show", HeapWhileConnected(dll));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
