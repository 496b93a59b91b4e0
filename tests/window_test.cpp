// The real window, driven with keys and clicks.
#include "tests/support/fixture.h"
#include "tests/support/patch.h"

namespace test {
namespace {

const std::wstring kPrefix = L"外接程序操作作用于: ";

std::vector<LONG> Box(const RECT& area) {
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}
std::vector<LONG> BoxOf(HWND control) {
    return Box(AreaIn(AddInWindow(), control));
}
std::vector<LONG> ClientBox() {
    RECT area{};
    GetClientRect(AddInWindow(), &area);
    return Box(area);
}

// The top-left corner of the BMP file that the DLL stores. (The window draws the other copy.)
std::vector<DWORD> StoredPicture(const Dll& dll) {
    const auto pixels = reinterpret_cast<const BYTE*>(Find(dll, {"BM\x82\x7B\x11\x00", 6})) + 54;
    std::vector<DWORD> corner;
    for (int y = 0; y < 169; ++y) {
        for (int x = 0; x < 145; ++x) {
            const BYTE* const pixel = pixels + (482 - y) * 2372 + x * 3;
            corner.push_back(pixel[2] << 16 | pixel[1] << 8 | pixel[0]);
        }
    }
    return corner;
}

// The add-in's window, shown in front of one of the host's.
struct Shown : Fixture {
    Shown() {
        Settle();
        ConnectIn(2);
        AwaitActive(AddInWindow());
    }

    static void AwaitActive(HWND window) {
        Settle();
        REQUIRE(PumpUntil([&] { return window && GetForegroundWindow() == window; }));
    }

    bool PictureIsOnScreen() {
        const auto expected = StoredPicture(dll);
        return PumpUntil([&] { return PixelsOnScreen(Container()) == expected; });
    }

    const folvane::Unique<HWND, DestroyWindow> hostWindow{
        CreateWindowW(L"Edit", L"", WS_POPUP | WS_CAPTION | WS_VISIBLE | ES_MULTILINE, 20, 40, 200, 100,
                      nullptr, nullptr, nullptr, nullptr)};
};

TEST_CASE_FIXTURE(Shown, "a fixed dialog in the centre, with a close button only and off the task bar") {
    const HWND window = AddInWindow();
    CHECK(TextOf(window) == L"Folvane");
    CHECK(ClientBox() == std::vector<LONG>{0, 0, 337, 178});
    CHECK(BoxOf(OkButton()) == std::vector<LONG>{224, 16, 81, 25});
    CHECK(BoxOf(CancelButton()) == std::vector<LONG>{224, 48, 81, 25});
    CHECK(BoxOf(Container()) == std::vector<LONG>{40, 0, 145, 169});

    const RECT frame = AreaIn(nullptr, window);
    CHECK(std::abs(frame.left + frame.right - GetSystemMetrics(SM_CXSCREEN)) <= 1);
    CHECK(std::abs(frame.top + frame.bottom - GetSystemMetrics(SM_CYSCREEN)) <= 1);

    constexpr DWORD kFrameBits = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    CHECK((GetWindowLongW(window, GWL_STYLE) & kFrameBits) == (WS_CAPTION | WS_SYSMENU));
    CHECK((GetWindowLongW(window, GWL_EXSTYLE) & (WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW)) ==
          WS_EX_DLGMODALFRAME);
    CHECK(GetWindow(window, GW_OWNER));
    CHECK(!IsWindowVisible(GetWindow(window, GW_OWNER)));

    // A class that the DLL registered would outlive it.
    for (const auto& windows : {ThreadWindows(), Children(window)}) {
        for (const HWND each : windows)
            CHECK(reinterpret_cast<HMODULE>(GetClassLongPtrW(each, GCLP_HMODULE)) != dll.Module());
    }
}

TEST_CASE_FIXTURE(Fixture, "sizes follow the screen's dots per inch") {
    INTERCEPT(GetDeviceCaps, [](HDC, int index) { return index == LOGPIXELSX ? 192 : 288; });
    connect->Show();
    CHECK(ClientBox() == std::vector<LONG>{0, 0, 674, 534});
    CHECK(BoxOf(CancelButton()) == std::vector<LONG>{448, 144, 162, 75});
}

TEST_CASE_FIXTURE(Shown, "the picture is on the screen, upright, at its own size and clipped") {
    CHECK(PictureIsOnScreen());
    const auto client = PixelsOnScreen(AddInWindow());
    const DWORD background = client[0];
    CHECK(background != 0xFFFFFF);
    CHECK(client[100 * 337 + 185] == background);
    CHECK(client[169 * 337 + 100] == background);
}

TEST_CASE_FIXTURE(Fixture, "nothing that is registered for the picture's class is asked for") {
    struct Server : folvane::ComObject<IClassFactory> {
        STDMETHODIMP CreateInstance(IUnknown*, REFIID, void**) override { return ++asked, E_FAIL; }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }
        int asked = 0;
    };
    const auto server = folvane::Make<Server>();
    DWORD cookie = 0;
    REQUIRE(CoRegisterClassObject("{0003000A-0000-0000-C000-000000000046}"_guid, server.Get(), CLSCTX_INPROC,
                                  REGCLS_MULTIPLEUSE, &cookie) == S_OK);
    connect->Show();
    Settle();
    CoRevokeClassObject(cookie);
    CHECK(server->asked == 0);
}

TEST_CASE_FIXTURE(Shown, "OK shows the host's text of that moment, in a box that the window owns") {
    host.text = L"工程 1";
    ClickOn(OkButton());
    REQUIRE(boxes.seen.size() == 1);
    CHECK(boxes.seen[0].title == L"Folvane");
    CHECK(boxes.seen[0].owner == AddInWindow());
    CHECK(boxes.seen[0].buttons == 1);
    host.text = L"";
    ClickOn(OkButton());
    CHECK(boxes.TakePrompts() == Texts{kPrefix + L"工程 1", kPrefix});
    CHECK(AddInVisible());
    CHECK(IsWindowEnabled(AddInWindow()));
}

TEST_CASE_FIXTURE(Shown, "a failure of OK beeps, shows no box and leaves the window usable") {
    std::vector<UINT> beeps;
    INTERCEPT(MessageBeep, [&](UINT sound) { return beeps.push_back(sound), TRUE; });
    int countdown = -1;
    FAIL_AT(countdown, MessageBoxW, 0);
    SUBCASE("the host fails") {
        On("Root.HostText", E_FAIL);
    }
    SUBCASE("the box cannot be shown") {
        countdown = 0;
    }
    SUBCASE("Show has handed over an empty root") {
        connect->putref_VBInstance(nullptr);
        connect->Show();
        CHECK(host.references == 0);
    }
    ClickOn(OkButton());
    CHECK(beeps == std::vector<UINT>{MB_ICONERROR});
    ClickOn(CancelButton());
    CHECK(Displayed() == 0);
}

TEST_CASE_FIXTURE(Shown, "Cancel hides the window, and Show brings the same one back") {
    const HWND window = AddInWindow();
    ClickOn(Container());
    ClickOn(Container());
    CHECK(Displayed() == -1);
    ClickOn(CancelButton());
    CHECK(!AddInVisible());
    CHECK(Displayed() == 0);
    connect->Show();
    AwaitActive(window);
}

TEST_CASE_FIXTURE(Shown, "once closed, the window stays displayed in name and opens again whole") {
    SUBCASE("from its title bar") {
        SendMessageW(AddInWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    SUBCASE("by a host that destroys it") {
        DestroyWindow(AddInWindow());
    }
    CHECK(ThreadWindows() == std::vector{hostWindow.get()});
    CHECK(Displayed() == -1);
    Settle();

    connect->Show();
    AwaitActive(AddInWindow());
    CHECK(GetFocus() == OkButton());
    CHECK(PictureIsOnScreen());
    Press(VK_SPACE);
    CHECK(boxes.TakePrompts() == Texts{kPrefix + host.text});
}

TEST_CASE_FIXTURE(Shown, "Tab and Shift+Tab go round the three controls") {
    CHECK(GetFocus() == OkButton());
    for (const HWND next : {CancelButton(), Container(), OkButton()}) {
        Press(VK_TAB);
        CHECK(GetFocus() == next);
    }
    for (const HWND previous : {Container(), CancelButton(), OkButton()}) {
        Press(VK_TAB, VK_SHIFT);
        CHECK(GetFocus() == previous);
    }
}

TEST_CASE_FIXTURE(Shown, "Space and Enter press the focused button and no other, and Esc does nothing") {
    WORD key = 0;
    SUBCASE("Space") {
        key = VK_SPACE;
    }
    SUBCASE("Enter") {
        key = VK_RETURN;
    }

    Press(VK_ESCAPE);
    Press(key);
    CHECK(boxes.TakePrompts().size() == 1);
    AwaitActive(AddInWindow());

    Press(VK_TAB, VK_SHIFT);
    REQUIRE(GetFocus() == Container());
    Press(key);
    CHECK(AddInVisible());

    Press(VK_TAB, VK_SHIFT);
    Press(key);
    CHECK(!AddInVisible());
    CHECK(Displayed() == 0);
}

TEST_CASE_FIXTURE(Shown, "the host keeps its keys, and Show comes back to the front with the same focus") {
    Press(VK_TAB);
    SetForegroundWindow(hostWindow.get());
    AwaitActive(hostWindow.get());
    Press(VK_TAB);
    Press(VK_RETURN);
    CHECK(TextOf(hostWindow.get()) == L"\t\r\n");

    connect->Show();
    AwaitActive(AddInWindow());
    CHECK(GetFocus() == CancelButton());
}

TEST_CASE_FIXTURE(Shown, "while OK's box is open, Show brings the box to the front") {
    boxes.whileOpen = [&](HWND box) {
        Settle();
        SetForegroundWindow(hostWindow.get());
        Settle();
        connect->Show();
        CHECK(GetForegroundWindow() == box);
    };
    Press(VK_SPACE);
    CHECK(boxes.TakePrompts().size() == 1);
}

}  // namespace
}  // namespace test
