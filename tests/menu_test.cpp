// AddToAddInCommandBar, and the way from a source's Click to Show.
#include "tests/support/automation.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

struct Menu : Fixture {
    Menu() { connect->putref_VBInstance(host.Root()); }

    // Whatever happens, the call succeeds and leaves the caption alone.
    ComPtr<MenuEntryControl> Add(const wchar_t* text = L"条目") {
        const auto caption = Text(text);
        BSTR passed = caption.get();
        ComPtr<MenuEntryControl> entry;
        CHECK(connect->AddToAddInCommandBar(&passed, &entry) == S_OK);
        CHECK(passed == caption.get());
        return entry;
    }
};

TEST_CASE_FIXTURE(Menu, "each call adds an entry, and the caller holds the only reference to it") {
    const auto first = Add(), second = Add(), third = Add(L"");
    CHECK(host.bars.Captions() == Texts{L"条目", L"条目", L""});
    CHECK(first.Get() == &host.bars.entries.at(0));
    CHECK(second.Get() == &host.bars.entries.at(1));
    CHECK(host.OutstandingReferences() == "Root:1 Entry:1 Entry:1 Entry:1 ");
}

TEST_CASE_FIXTURE(Menu, "the caption is read only when the entry is there to take it") {
    const auto early = Text(L"early"), late = Text(L"late");
    BSTR caption = early.get();
    On("Entry.QueryInterface", S_OK, [&] { caption = late.get(); });
    SUBCASE("through the table of operations") {
        ComPtr<MenuEntryControl> entry;
        CHECK(connect->AddToAddInCommandBar(&caption, &entry) == S_OK);
    }
    SUBCASE("through dispatch") {
        CHECK(Invoke(connect.Get(), 0x60030006, DISPATCH_METHOD, {Argument(VT_BYREF | VT_BSTR, &caption)}) ==
              S_OK);
    }
    CHECK(host.bars.Captions() == Texts{L"late"});
    CHECK(caption == late.get());
}

TEST_CASE("what Controls gives is asked for IDispatch only if it comes as IUnknown") {
    for (const VARTYPE type : {VT_DISPATCH, VT_UNKNOWN}) {
        CAPTURE(type);
        Menu menu;
        menu.host.bars.bar.answerInstead = [&](VARIANT& result) {
            result.vt = type;
            host::Give(&menu.host.bars.controls, &result.pdispVal);
        };
        CHECK(menu.Add().Get() != nullptr);
        CHECK(std::ranges::count(menu.host.calls, "Controls.QueryInterface") == (type == VT_UNKNOWN));
    }
}

TEST_CASE("a call that fails or gives nothing ends it, and what was added stays") {
    const struct {
        std::string call;
        bool givesAnObject;
        size_t entriesLeft;
    } steps[] = {
        {"Root.HostCommandBars", true, 0},    {"Bars.BarByName", true, 0},
        {"Bar.GetIDsOfNames", false, 0},      {"Bar.Invoke", true, 0},
        {"Controls.GetIDsOfNames", false, 0}, {"Controls.Invoke", true, 0},
        {"Entry.QueryInterface", true, 1},    {"Entry.EntryCaption", false, 1},
    };
    for (const auto& [call, givesAnObject, entriesLeft] : steps) {
        for (const HRESULT outcome : {E_FAIL, host::kGiveNothing}) {
            if (outcome == host::kGiveNothing && !givesAnObject) continue;
            INFO(call, " ends with ", outcome);
            Menu menu;
            menu.On(call, outcome);
            CHECK(menu.Add().Get() == nullptr);
            CHECK(menu.host.calls.back() == call);
            CHECK(menu.host.bars.Captions().size() == entriesLeft);
            CHECK(menu.host.OutstandingReferences() == "Root:1 ");
        }
    }
}

TEST_CASE_FIXTURE(Menu, "there is no entry without a root object, or from an answer that is no control") {
    const auto text = [](VARIANT& result) { result = Argument(VT_BSTR, SysAllocString(L"not an object")); };
    SUBCASE("no root") {
        connect->putref_VBInstance(nullptr);
    }
    SUBCASE("Controls gives a text") {
        host.bars.bar.answerInstead = text;
    }
    SUBCASE("Add gives a text") {
        host.bars.controls.answerInstead = text;
    }
    SUBCASE("Add gives some other object") {
        host.bars.controls.answerInstead = [&](VARIANT& result) {
            host::Give(&host.events, &result.pdispVal);
        };
    }
    CHECK(Add().Get() == nullptr);
}

TEST_CASE_FIXTURE(Fixture, "the put of MenuHandler moves the sink") {
    auto& first = host.events.sources.emplace_back(host, nullptr);
    auto& second = host.events.sources.emplace_back(host, nullptr);
    CHECK(connect->putref_MenuHandler(&first) == S_OK);
    CHECK(connect->putref_MenuHandler(&first) == S_OK);
    const ComPtr<ControlEvents> kept = first.point.sink;
    CHECK(connect->putref_MenuHandler(&second) == S_OK);
    CHECK(first.references == 0);
    CHECK(first.Click() == S_FALSE);
    CHECK(kept->Click(nullptr, nullptr, nullptr) == S_OK);
    CHECK(Displayed() == 0);

    CHECK(second.Click() == S_OK);
    CHECK(AddInVisible());

    SUBCASE("to nothing") {
        CHECK(connect->putref_MenuHandler(nullptr) == S_OK);
    }
    SUBCASE("to a source that refuses it") {
        On("Point.Advise", E_ACCESSDENIED);
        CHECK(connect->putref_MenuHandler(&first) == E_ACCESSDENIED);
    }
    CHECK(HeldSource() == nullptr);
    CHECK(second.Click() == S_FALSE);
    CHECK(host.OutstandingReferences() == "");
}

}  // namespace
}  // namespace test
