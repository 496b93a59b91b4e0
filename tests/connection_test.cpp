#include "tests/support/fixture.h"
#include "tests/support/patch.h"

namespace test {
namespace {

using namespace std::string_view_literals;

TEST_CASE("what a connection does in each mode") {
    const struct {
        LONG mode;
        const wchar_t* setting;
        bool entry, readsSetting, shown;
    } cases[] = {
        {0, nullptr, true, true, false}, {0, L"0", true, true, false},        {0, L"1", true, true, true},
        {1, L"1", true, false, false},   {2, L"0", false, false, true},       {3, L"1", true, false, false},
        {-1, L"1", true, false, false},  {0x10002, L"1", true, false, false},
    };
    for (const auto& [mode, setting, entry, readsSetting, shown] : cases) {
        CAPTURE(mode);
        Fixture f;
        const Dll& dll = f.dll;
        if (setting) StoreSetting(setting);
        int opened = 0;
        INTERCEPT(RegOpenKeyExW, [&](auto... arguments) { return ++opened, RegOpenKeyExW(arguments...); });

        f.ConnectIn(mode);
        CHECK(f.HeldRoot() == f.host.Root());
        CHECK(f.host.bars.Captions() == (entry ? Texts{L"Folvane"} : Texts{}));
        CHECK(f.HeldSource() == (entry ? &f.Source() : nullptr));
        CHECK(opened == readsSetting);
        CHECK(AddInVisible() == shown);
        CHECK(f.Displayed() == (shown ? -1 : 0));
    }
}

TEST_CASE_FIXTURE(Fixture, "the host is called in order, and choosing the entry shows the window") {
    ConnectIn(0);
    CHECK(host.calls == Calls{"Root.QueryInterface", "Root.HostCommandBars", "Bars.BarByName",
                              "Bar.GetIDsOfNames", "Bar.Invoke", "Controls.GetIDsOfNames", "Controls.Invoke",
                              "Entry.QueryInterface", "Entry.EntryCaption", "Root.HostEvents",
                              "Events.ControlEventsFor", "Source.QueryInterface",
                              "Source.FindConnectionPoint", "Point.Advise"});
    CHECK(host.OutstandingReferences() == "Root:1 Entry:1 Source:1 Point:1 ");
    host.Choose(host.bars.entries.at(0));
    CHECK(AddInVisible());
    CHECK(Displayed() == -1);
}

TEST_CASE_FIXTURE(Fixture, "only the text \"1\" restores the window") {
    for (const std::wstring& text : Texts{L"", L" 1", L"1 ", L"01", L"-1", L"True", L"１",
                                          std::wstring(L"1\0x", 3), std::wstring(100'000, L'1')}) {
        CAPTURE(text);
        StoreSetting(text);
        ConnectIn(0);
        CHECK(Displayed() == 0);
    }
    const std::pair<DWORD, std::string_view> others[] = {
        {REG_DWORD, "\1\0\0\0"sv},    {REG_DWORD, "1\0\0\0"sv}, {REG_BINARY, "1\0\0\0"sv},
        {REG_EXPAND_SZ, "1\0\0\0"sv}, {REG_SZ, "1"sv},          {REG_MULTI_SZ, "1\0\0\0\0\0"sv},
        {REG_SZ, "1\0x"sv},           {REG_NONE, ""sv},
    };
    for (const auto& [type, bytes] : others) {
        INFO("type ", type, ", ", bytes.size(), " bytes");
        StoreSetting(type, bytes);
        ConnectIn(0);
        CHECK(Displayed() == 0);
    }
}

TEST_CASE("with each of the host's calls failing or giving nothing in turn") {
    const struct {
        std::string call;
        HRESULT outcome;
        std::string held;
        size_t entries;
    } cases[] = {
        {"Root.QueryInterface", E_FAIL, "", 0},
        {"Root.QueryInterface", host::kGiveNothing, "", 0},
        // These show only as an empty entry, which the host then refuses.
        {"Root.HostCommandBars", E_FAIL, "Root:1 ", 0},
        {"Bars.BarByName", E_FAIL, "Root:1 ", 0},
        {"Bar.GetIDsOfNames", E_FAIL, "Root:1 ", 0},
        {"Bar.Invoke", E_FAIL, "Root:1 ", 0},
        {"Controls.GetIDsOfNames", E_FAIL, "Root:1 ", 0},
        {"Controls.Invoke", E_FAIL, "Root:1 ", 0},
        {"Entry.QueryInterface", E_FAIL, "Root:1 ", 1},
        {"Entry.EntryCaption", E_FAIL, "Root:1 ", 1},
        // From here on the entry is held.
        {"Root.HostEvents", E_FAIL, "Root:1 Entry:1 ", 1},
        {"Root.HostEvents", host::kGiveNothing, "Root:1 Entry:1 ", 1},
        {"Events.ControlEventsFor", E_FAIL, "Root:1 Entry:1 ", 1},
        {"Source.QueryInterface", E_FAIL, "Root:1 Entry:1 ", 1},
        {"Source.QueryInterface", host::kGiveNothing, "Root:1 Entry:1 ", 1},
        {"Source.FindConnectionPoint", E_FAIL, "Root:1 Entry:1 ", 1},
        {"Source.FindConnectionPoint", host::kGiveNothing, "Root:1 Entry:1 ", 1},
        {"Point.Advise", E_FAIL, "Root:1 Entry:1 ", 1},
    };
    for (const auto& [call, outcome, held, entries] : cases) {
        INFO(call, " ends with ", outcome);
        Fixture f;
        StoreSetting(L"1");
        f.On(call, outcome);
        f.ConnectIn(0);
        CHECK(f.boxes.TakePrompts().size() == 1);
        CHECK(f.host.OutstandingReferences() == held);
        CHECK(f.host.bars.Captions().size() == entries);
        CHECK(f.Displayed() == 0);
    }
}

TEST_CASE_FIXTURE(Fixture, "an empty entry is passed on, and an empty source is stored") {
    StoreSetting(L"1");
    host.intercept = [](const std::string& call) {
        return call == "Bars.BarByName" || call == "Events.ControlEventsFor" ? host::kGiveNothing : S_OK;
    };
    ConnectIn(0);
    CHECK(host.calls.back() == "Events.ControlEventsFor");
    CHECK(HeldSource() == nullptr);
    CHECK(AddInVisible());
}

TEST_CASE_FIXTURE(Fixture, "an application that is no root object changes nothing") {
    connect->putref_VBInstance(host.Root());
    for (IDispatch* const application :
         {static_cast<IDispatch*>(&host.events), static_cast<IDispatch*>(nullptr)}) {
        CHECK(designer->OnConnection(application, 2, nullptr, nullptr) == S_OK);
        REQUIRE(boxes.seen.size() == 1);
        CHECK(boxes.seen[0].title == L"Folvane");
        CHECK(boxes.seen[0].buttons == 1);
        boxes.seen.clear();
        CHECK(HeldRoot() == host.Root());
        CHECK(Displayed() == 0);
    }
}

std::wstring SystemText(HRESULT code) {
    wchar_t text[256];
    const std::wstring_view line(
        text, FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, std::size(text), nullptr));
    REQUIRE(!line.empty());
    return std::wstring(line.substr(0, line.find_first_of(L"\r\n")));
}

TEST_CASE_FIXTURE(Fixture, "the message is the failure's description") {
    constexpr HRESULT kHasText = E_ACCESSDENIED, kHasNoText = 0x8004CAFE;
    const std::string call = "Events.ControlEventsFor";
    std::wstring expected;
    SUBCASE("the failing object's own, though a release replaces the error object") {
        On(call, kHasText, [] { DescribeFailure(L"没有事件"); });
        host.onRelease = [](const std::string&) { DescribeFailure(L"later"); };
        expected = L"没有事件";
    }
    SUBCASE("also that of a source that refuses the sink") {
        On("Point.Advise", kHasText, [] { DescribeFailure(L"refused"); });
        host.onRelease = [](const std::string&) { DescribeFailure(L"later"); };
        expected = L"refused";
    }
    SUBCASE("its own even if that is empty") {
        On(call, kHasText, [] { DescribeFailure(L""); });
    }
    SUBCASE("not an error object that the object does not vouch for") {
        host.supportsErrorInfo = false;
        On(call, kHasText, [] { DescribeFailure(L"someone else's"); });
        expected = SystemText(kHasText);
    }
    SUBCASE("not one left over from an earlier call") {
        host.intercept = [&](const std::string& made) {
            if (made == "Root.HostEvents") DescribeFailure(L"left over");
            return made == call ? kHasNoText : S_OK;
        };
        expected = L"0x8004CAFE";
    }
    ConnectIn(1);
    CHECK(boxes.TakePrompts() == Texts{expected});
}

TEST_CASE_FIXTURE(Fixture, "a setting that cannot be read is reported, and the entry still works") {
    StoreSetting(L"1");
    INTERCEPT(RegOpenKeyExW, [](auto...) { return ERROR_ACCESS_DENIED; });
    ConnectIn(0);
    CHECK(boxes.TakePrompts() == Texts{SystemText(E_ACCESSDENIED)});
    CHECK(!AddInVisible());
    Source().Click();
    CHECK(AddInVisible());
}

TEST_CASE_FIXTURE(Fixture, "a second connection adds a second entry and lets go of the first") {
    ConnectIn(1);
    ConnectIn(1);
    CHECK(host.bars.Captions() == Texts{L"Folvane", L"Folvane"});
    CHECK(host.bars.entries[0].references == 0);
    CHECK(Source(0).Click() == S_FALSE);
    CHECK(HeldSource() == &Source(1));
    Disconnect();
    CHECK(host.bars.entries[0].onBar);
    CHECK(!host.bars.entries[1].onBar);
}

}  // namespace
}  // namespace test
