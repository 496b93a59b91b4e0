#include "tests/support/fixture.h"
#include "tests/support/patch.h"

namespace test {
namespace {

TEST_CASE_FIXTURE(Fixture, "the setting saved is FormDisplayed, and a later connection follows it") {
    ConnectIn(0);
    std::wstring expected = L"1";
    SUBCASE("never shown") {
        expected = L"0";
    }
    SUBCASE("shown") {
        Source().Click();
    }
    SUBCASE("shown and hidden") {
        Source().Click();
        connect->Hide();
        expected = L"0";
    }
    SUBCASE("set to 1 by a client") {
        connect->put_FormDisplayed(1);
    }
    Disconnect();

    CHECK(StoredSetting() == expected);
    CHECK(Displayed() == 0);
    CHECK(host.bars.Captions() == Texts{});
    CHECK(ThreadWindows().empty());
    CHECK(host.OutstandingReferences() == "Root:1 Entry:1 Source:1 Point:1 ");

    Release();
    designer = dll.Create<DesignerEvents>();
    ConnectIn(0);
    CHECK(AddInVisible() == (expected == L"1"));
}

TEST_CASE_FIXTURE(Fixture, "a second disconnection tries the entry again and writes \"0\"") {
    ConnectIn(1);
    connect->Show();
    host.calls.clear();
    Disconnect();
    Disconnect();
    CHECK(host.calls == Calls{"Entry.RemoveEntry", "Entry.RemoveEntry"});
    CHECK(StoredSetting() == L"0");
}

TEST_CASE_FIXTURE(Fixture, "a step that fails does not stop the next") {
    int countdown = -1;
    FAIL_AT(countdown, RegSetValueExW, ERROR_ACCESS_DENIED);
    std::wstring setting = L"1";
    Texts entries;
    SUBCASE("there is no entry") {
        ConnectIn(2);
    }
    SUBCASE("the entry cannot be removed") {
        ConnectIn(1);
        On("Entry.RemoveEntry", E_FAIL);
        entries = {L"Folvane"};
    }
    SUBCASE("the setting cannot be written") {
        ConnectIn(1);
        countdown = 0;
        setting = L"(none)";
    }
    connect->Show();
    Disconnect();
    CHECK(host.bars.Captions() == entries);
    CHECK(StoredSetting() == setting);
    CHECK(Displayed() == 0);
    CHECK(ThreadWindows().empty());
}

TEST_CASE_FIXTURE(Fixture,
                  "a connection that never shows the window creates none and reads none of the picture") {
    int created = 0;
    INTERCEPT(CreateWindowExW, [&](auto...) { return ++created, nullptr; });
    INTERCEPT(CreateDialogIndirectParamW, [&](auto...) { return ++created, nullptr; });
    constexpr size_t kPage = 4096;  // the first and the last hold other data too
    const auto record = WindowLayoutIn(dll);
    const Protection unreadable(record.subspan(kPage, record.size() - 2 * kPage), PAGE_NOACCESS);

    designer = dll.Create<DesignerEvents>();
    ConnectIn(0);
    As<_Connect>(designer.Get())->Hide();
    Disconnect();
    CHECK(created == 0);
}

}  // namespace
}  // namespace test
