// Who keeps whom alive, above all when the host calls back in at a bad moment.
#include "tests/support/fixture.h"
#include "tests/support/patch.h"

namespace test {
namespace {

TEST_CASE_FIXTURE(Fixture, "destruction detaches the sink, then releases the fields in order") {
    ConnectIn(1);
    Calls released;
    host.onRelease = [&](const std::string& object) { released.push_back(object); };
    On("Point.Unadvise", S_OK, [&] { Source().Click(); });  // too late to be heard
    Release();
    CHECK(released == Calls{"Point", "Root", "Entry", "Source"});
    CHECK(Source().Click() == S_FALSE);
}

TEST_CASE_FIXTURE(Fixture, "the shown window keeps the object alive until the disconnection") {
    ConnectIn(2);
    DesignerEvents* const uncounted = designer.Get();
    Release();
    CHECK(host.OutstandingReferences() == "Root:2 ");
    CHECK(uncounted->OnDisconnection(0, nullptr) == S_OK);
}

TEST_CASE_FIXTURE(Fixture, "a sink that outlives its object does nothing, and keeps the DLL loaded") {
    ConnectIn(1);
    On("Point.Unadvise", E_FAIL);
    Release();
    CHECK(host.OutstandingReferences() == "");
    CHECK(Source().Click() == S_OK);
    CHECK(Source().point.sink->Click(nullptr, nullptr, nullptr) == S_OK);
    CHECK(ThreadWindows().empty());
    CHECK(dll.CanUnloadNow() == S_FALSE);
    Source().point.sink.Reset();
}

TEST_CASE_FIXTURE(Fixture, "the object lives until its handler returns") {
    On("Root.HostEvents", E_FAIL);
    boxes.whileOpen = [&](HWND) {
        Release();
        CHECK(host.OutstandingReferences() == "Root:1 Entry:1 ");
    };
    ConnectIn(1);
    CHECK(boxes.TakePrompts().size() == 1);
}

TEST_CASE("the host may disconnect and let go from inside any of its calls") {
    for (size_t moment = 1, calls = 1; moment <= calls; ++moment) {
        CAPTURE(moment);
        Fixture f;
        f.host.intercept = [&](const std::string&) {
            if (f.host.calls.size() != moment) return S_OK;
            f.Disconnect();
            f.Release();
            CHECK(f.dll.CanUnloadNow() == S_FALSE);
            return S_OK;
        };
        f.ConnectIn(1);
        calls = f.host.calls.size();
        CHECK(f.host.calls.size() >= 14);
    }
}

TEST_CASE_FIXTURE(Fixture, "a put of MenuHandler from inside any call of another is the one that stands") {
    auto& sources = host.events.sources;
    ControlEventSource* const values[] = {nullptr, &sources.emplace_back(host, nullptr),
                                          &sources.emplace_back(host, nullptr),
                                          &sources.emplace_back(host, nullptr)};
    int countdown = -1;
    size_t inner = 0;
    const auto putInTurn = [&] {
        if (countdown-- == 0) CHECK(connect->putref_MenuHandler(values[inner]) == S_OK);
        return S_OK;
    };
    host.onCount = putInTurn;
    host.intercept = [=](const std::string&) { return putInTurn(); };

    for (const size_t old : {0, 1}) {
        for (const size_t outer : {0, 1, 2}) {
            for (inner = 0; inner < std::size(values); ++inner) {
                for (int moment = 0, nested = true; nested; ++moment) {
                    INFO("old ", old, ", outer ", outer, ", inner ", inner, ", moment ", moment);
                    connect->putref_MenuHandler(values[old]);
                    countdown = moment;
                    CHECK(connect->putref_MenuHandler(values[outer]) == S_OK);
                    nested = std::exchange(countdown, -1) < 0;

                    ControlEventSource* const last = values[nested ? inner : outer];
                    CHECK(HeldSource() == last);
                    for (auto& source : sources) CHECK(bool(source.point.sink) == (&source == last));
                    CHECK(host.OutstandingReferences() == (last ? "Source:1 Point:1 " : ""));
                }
            }
        }
    }
}

TEST_CASE_FIXTURE(Fixture, "a put of MenuHandler from inside a refused one stands too") {
    auto& source = host.events.sources.emplace_back(host, nullptr);
    int offers = 0;
    host.intercept = [&](const std::string& call) {
        if (call != "Point.Advise" || ++offers > 9) return S_OK;
        const bool first = offers == 1;
        CHECK(connect->putref_MenuHandler(&source) == S_OK);
        return first ? E_FAIL : S_OK;
    };
    CHECK(connect->putref_MenuHandler(&source) == S_OK);
    CHECK(offers == 2);  // a put of the source that is taking the sink makes no further offer
    CHECK(HeldSource() == &source);
    CHECK(source.Click() == S_OK);
    CHECK(Displayed() == -1);
}

// Runs `react` once, from inside the next such message that is sent to the add-in's window.
class Reaction {
public:
    Reaction(UINT message, std::function<void()> react) {
        message_ = message;
        react_ = std::move(react);
    }
    ~Reaction() { CHECK(!react_); }

private:
    static LRESULT CALLBACK Watch(int, WPARAM, LPARAM detail) {
        const auto& sent = *reinterpret_cast<CWPSTRUCT*>(detail);
        if (react_ && sent.message == message_ && sent.hwnd == AddInWindow())
            std::exchange(react_, nullptr)();
        return 0;
    }

    static inline UINT message_;
    static inline std::function<void()> react_;
    folvane::Unique<HHOOK, UnhookWindowsHookEx> hook_{
        SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId())};
};

TEST_CASE_FIXTURE(Fixture, "the host may call in while the window comes or goes") {
    ConnectIn(1);
    const auto leave = [&] {
        Disconnect();
        Release();
    };
    SUBCASE("to disconnect as it is shown") {
        const Reaction reaction(WM_ACTIVATE, leave);
        connect->Show();
    }
    SUBCASE("to disconnect as it is closed") {
        connect->Show();
        const Reaction reaction(WM_DESTROY, leave);
        SendMessageW(AddInWindow(), WM_CLOSE, 0, 0);
    }
    SUBCASE("to show it as it is unloaded") {
        connect->Show();
        const Reaction reaction(WM_DESTROY, [&] { connect->Show(); });
        leave();
    }
}

TEST_CASE_FIXTURE(Fixture, "the host may disconnect and let go while OK's box is open") {
    const folvane::Unique<HWND, DestroyWindow> hostWindow(
        CreateWindowW(L"Static", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                      nullptr, nullptr));
    int beeps = 0;
    INTERCEPT(MessageBeep, [&](UINT) { return ++beeps; });
    ConnectIn(2);
    boxes.whileOpen = [&](HWND) {
        Disconnect();
        Release();
        CHECK(dll.CanUnloadNow() == S_FALSE);
        CHECK(host.references > 0);
    };
    Settle();
    SUBCASE("pressed with the mouse") {
        ClickOn(OkButton());
    }
    SUBCASE("pressed with Enter") {
        Press(VK_RETURN);
    }
    CHECK(boxes.TakePrompts().size() == 1);
    CHECK(IsWindowEnabled(hostWindow.get()));
    CHECK(ThreadWindows() == std::vector{hostWindow.get()});
    CHECK(beeps == 0);
}

TEST_CASE("a loaded window keeps the DLL in the process until it is unloaded") {
    const auto loaded = [] { return GetModuleHandleW(L"vesk.dll") != nullptr; };
    const auto connect = [] {
        const Dll dll;
        const auto object = dll.Create<_Connect>();
        object->Show();
        return object.Get();  // the window's reference keeps it
    }();
    REQUIRE(loaded());
    Settle();
    SendMessageW(AddInWindow(), WM_CLOSE, 0, 0);
    REQUIRE(loaded());
    connect->Show();
    {
        const Dll dll;  // whoever calls into a DLL has it loaded
        As<DesignerEvents>(connect)->OnDisconnection(0, nullptr);
    }
    CHECK(!loaded());
    ClearSetting();
}

TEST_CASE_FIXTURE(Fixture, "when no window instance can be created, Show tries five times and Hide once") {
    int attempts = 0;
    INTERCEPT(HeapAlloc, [&](auto...) { return ++attempts, nullptr; });
    CHECK(connect->Show() == S_OK);
    CHECK(attempts == 5);
    CHECK(Displayed() == -1);
    CHECK(connect->Hide() == S_OK);
    CHECK(attempts == 6);
    CHECK(Displayed() == 0);
}

TEST_CASE("with each allocation or window creation failing in turn, nothing crashes or is left") {
    const Dll dll;
    int countdown = 0;
    FAIL_AT(countdown, HeapAlloc, nullptr);
    FAIL_AT(countdown, SysAllocStringLen, nullptr);
    FAIL_AT(countdown, CreateWindowExW, nullptr);
    FAIL_AT(countdown, CreateDialogIndirectParamW, nullptr);
    int turn = 0;
    for (bool failed = true; failed; ++turn) {
        CAPTURE(turn);
        countdown = -1;
        Fixture f;
        StoreSetting(L"1");
        f.Release();

        countdown = turn;
        f.designer = dll.Create<DesignerEvents>();
        if (f.designer) {
            f.designer->OnConnection(f.host.Application(), 0, nullptr, nullptr);
            SendMessageW(OkButton(), BM_CLICK, 0, 0);
            f.Disconnect();
        }
        failed = countdown < 0;
        countdown = -1;
        f.boxes.seen.clear();
    }
    CHECK(turn > 20);
}

}  // namespace
}  // namespace test
