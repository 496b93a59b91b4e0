// The add-in lives in someone else's process: it leaves nothing there, and shares nothing between threads.
#include <atomic>

#include "host/apartment.h"
#include "tests/support/fixture.h"
#include "tests/support/thread.h"
#include "tests/support/usage.h"

namespace test {
namespace {

struct Usage {
    size_t heap = HeapBytesInUse();
    size_t handles = OpenHandles();
    size_t gdiObjects = GdiObjects();
    size_t freeTlsSlots = FreeTlsSlots();
    size_t windows = ThreadWindows().size();
};

TEST_CASE("the meters move") {
    const Usage before;
    const std::vector<char> memory(100);
    const folvane::Unique<HANDLE, CloseHandle> event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const folvane::Unique<HBRUSH, DeleteObject> brush(CreateSolidBrush(0x123456));
    const DWORD slot = TlsAlloc();
    const Usage after;
    TlsFree(slot);
    CHECK(after.heap > before.heap);
    CHECK(after.handles == before.handles + 1);
    CHECK(after.gdiObjects == before.gdiObjects + 1);
    CHECK(after.freeTlsSlots == before.freeTlsSlots - 1);
}

// Load, create, connect, show, press OK, disconnect, release, unload.
void Cycle() {
    {
        Fixture f;
        StoreSetting(L"0");
        f.ConnectIn(0);
        f.Source().Click();
        REQUIRE(
            RedrawWindow(AddInWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN));
        SendMessageW(OkButton(), BM_CLICK, 0, 0);
        REQUIRE(f.boxes.TakePrompts().size() == 1);
    }
    REQUIRE(GetModuleHandleW(L"vesk.dll") == nullptr);
    Pump();
}

TEST_CASE("many cycles leave the process as it was after the first few") {
    for (int i = 0; i < 5; ++i) Cycle();
    Settle();
    const Usage before;
    for (int i = 0; i < 50; ++i) Cycle();
    Settle();
    const Usage after;
    CHECK(after.heap == before.heap);
    CHECK(after.handles == before.handles);
    CHECK(after.gdiObjects == before.gdiObjects);
    CHECK(after.freeTlsSlots == before.freeTlsSlots);
    CHECK(after.windows == before.windows);
}

TEST_CASE("two apartments each use their own Connect and window at the same time") {
    const Dll dll;
    struct {
        Texts prompts;
        bool metInBoxes = false, shownAfterFirstHid = false, allGone = false;
    } seen[2];
    std::atomic<int> inBoxes = 0;
    std::atomic<bool> firstHid = false;

    OnTwoThreads([&](int index) {
        const host::Apartment apartment;
        host::Host host;
        BoxReader boxes;
        host.text = std::to_wstring(index);
        auto designer = dll.Create<DesignerEvents>();
        designer->OnConnection(host.Application(), 1, nullptr, nullptr);
        host.Choose(host.bars.entries.at(0));

        boxes.whileOpen = [&](HWND) {
            ++inBoxes;
            seen[index].metInBoxes = PumpUntil([&] { return inBoxes == 2; });
        };
        // Not a click, which the other thread's window could cut short by taking the focus.
        const auto press = [](HWND button) {
            SendMessageW(AddInWindow(), WM_COMMAND, 0, reinterpret_cast<LPARAM>(button));
        };
        press(OkButton());
        seen[index].prompts = boxes.TakePrompts();

        if (index == 0) press(CancelButton());
        if (index == 0) firstHid = true;
        PumpUntil([&] { return firstHid.load(); });
        seen[index].shownAfterFirstHid = AddInVisible();

        designer->OnDisconnection(0, nullptr);
        designer.Reset();
        seen[index].allGone = ThreadWindows().empty() && host.OutstandingReferences().empty();
    });

    for (const int index : {0, 1}) {
        CAPTURE(index);
        CHECK(seen[index].metInBoxes);
        CHECK(seen[index].prompts == Texts{L"外接程序操作作用于: " + std::to_wstring(index)});
        CHECK(seen[index].shownAfterFirstHid == (index == 1));
        CHECK(seen[index].allGone);
    }
    CHECK(dll.CanUnloadNow() == S_OK);
    ClearSetting();
}

}  // namespace
}  // namespace test
