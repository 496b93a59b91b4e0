// The add-in and the stand-in host are compiled from the same declarations, so a wrong slot or identifier
// there would pass every other test and crash the real host. These tests use raw numbers only.
#include "tests/support/automation.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

// Calls a slot, and checks that the callee pops exactly these arguments.
template <class... Arguments>
[[gnu::noinline]] HRESULT Slot(const ComPtr<IUnknown>& object, int slot, Arguments... arguments) {
    REQUIRE(object.Get());
    const std::vector<DWORD> words = [&] {
        std::vector<DWORD> all{reinterpret_cast<DWORD>(object.Get())};
        [[maybe_unused]] const auto add = [&all](const auto& argument) {
            all.resize(all.size() + (sizeof argument + 3) / 4);
            std::memcpy(&*(all.end() - (sizeof argument + 3) / 4), &argument, sizeof argument);
        };
        (add(arguments), ...);
        return all;
    }();

    auto code = reinterpret_cast<HRESULT>((*reinterpret_cast<void***>(object.Get()))[slot]);
    const DWORD* first = words.data();
    size_t count = words.size();
    int imbalance;
    asm volatile(
        "movl %%esp, %%edi\n"
        "1: pushl -4(%%esi, %%ecx, 4)\n"
        "loop 1b\n"
        "call *%%eax\n"
        "xchgl %%esp, %%edi\n"
        "subl %%esp, %%edi"
        : "+a"(code), "+S"(first), "+c"(count), "=&D"(imbalance)
        :
        : "edx", "memory", "cc");
    CAPTURE(slot);
    CHECK(imbalance == 0);
    return code;
}

ComPtr<IUnknown> Ask(IUnknown* object, const IID& iid) {
    ComPtr<IUnknown> result;
    object->QueryInterface(iid, reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

constexpr IID kConnectInterface = "{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1}"_guid;
constexpr IID kDesignerEvents = "{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}"_guid;

TEST_CASE("identifiers are parsed as the system parses them") {
    IID parsed;
    REQUIRE(IIDFromString(L"{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}", &parsed) == S_OK);
    CHECK(bool(parsed == kDesignerEvents));
}

TEST_CASE_FIXTURE(Fixture, "the host's members are in the real host's slots") {
    const auto root = Ask(host.Application(), "{0002E100-0000-0000-C000-000000000046}"_guid);
    BSTR text = nullptr;
    ComPtr<IUnknown> bars, bar, events, source;
    CHECK(Slot(root, 8, &text) == S_OK);
    const folvane::Unique<BSTR, SysFreeString> owned(text);
    CHECK(text == host.text);
    REQUIRE(Slot(root, 15, bars.GetAddressOf()) == S_OK);
    REQUIRE(Slot(root, 18, events.GetAddressOf()) == S_OK);

    const auto name = Text(L"Add-Ins");
    CHECK(Slot(Ask(bars.Get(), "{000C0302-0000-0000-C000-000000000046}"_guid), 18,
               Argument(VT_BSTR, name.get()), bar.GetAddressOf()) == S_OK);
    CHECK(bar.Get() == static_cast<IDispatch*>(&host.bars.bar));

    MenuEntryControl* const added = &host.bars.entries.emplace_back(host);
    const auto entry = Ask(added, "{000C0308-0000-0000-C000-000000000046}"_guid);
    CHECK(Slot(entry, 34, name.get()) == S_OK);
    CHECK(host.bars.Captions() == Texts{L"Add-Ins"});
    CHECK(Slot(entry, 37, Argument(10, 0x80020004)) == S_OK);
    CHECK(host.bars.Captions() == Texts{});

    REQUIRE(Slot(Ask(events.Get(), "{0002E112-0000-0000-C000-000000000046}"_guid), 12, added,
                 source.GetAddressOf()) == S_OK);
    CHECK(Ask(source.Get(), "{0002E197-0000-0000-C000-000000000046}"_guid).Get());
}

TEST_CASE_FIXTURE(Fixture, "_Connect's eleven operations are in slots 7 to 17") {
    const auto object = Ask(connect.Get(), kConnectInterface);
    VARIANT_BOOL displayed = 42;
    ComPtr<IUnknown> root, source, entry;
    ControlEventSource* const given = &host.events.sources.emplace_back(host, nullptr);

    CHECK(Slot(object, 8, VARIANT_BOOL{1}) == S_OK);
    CHECK(Slot(object, 7, &displayed) == S_OK);
    CHECK(displayed == 1);

    CHECK(Slot(object, 10, host.Root()) == E_NOTIMPL);
    CHECK(Slot(object, 11, host.Root()) == S_OK);
    CHECK(Slot(object, 9, root.GetAddressOf()) == S_OK);
    CHECK(root.Get() == host.Root());

    CHECK(Slot(object, 13, given) == E_NOTIMPL);
    CHECK(Slot(object, 14, given) == S_OK);
    CHECK(Slot(object, 12, source.GetAddressOf()) == S_OK);
    CHECK(source.Get() == given);

    CHECK(Slot(object, 16) == S_OK);
    CHECK(AddInVisible());
    CHECK(Slot(object, 15) == S_OK);
    CHECK(!AddInVisible());

    const auto caption = Text(L"Raw");
    BSTR byReference = caption.get();
    CHECK(Slot(object, 17, &byReference, entry.GetAddressOf()) == S_OK);
    CHECK(host.bars.Captions() == Texts{L"Raw"});
}

TEST_CASE_FIXTURE(Fixture, "the designer's events and Click are in their slots") {
    const auto events = Ask(connect.Get(), kDesignerEvents);
    SAFEARRAY* custom = nullptr;
    CHECK(Slot(events, 7, host.Application(), LONG{1}, nullptr, &custom) == S_OK);
    CHECK(host.bars.Captions() == Texts{L"Folvane"});

    host.calls.clear();
    for (int slot = 9; slot <= 20; ++slot) CHECK(Slot(events, slot, &custom) == S_OK);
    CHECK(host.calls == Calls{});
    CHECK(StoredSetting() == L"(none)");

    VARIANT_BOOL handled = 5, cancelDefault = 6;
    const auto sink = Ask(Source().point.sink.Get(), "{0002E198-0000-0000-C000-000000000046}"_guid);
    CHECK(Slot(sink, 7, nullptr, &handled, &cancelDefault) == S_OK);
    CHECK(AddInVisible());
    CHECK(handled == 5);
    CHECK(cancelDefault == 6);

    CHECK(Slot(events, 8, LONG{0}, &custom) == S_OK);
    CHECK(host.bars.Captions() == Texts{});
}

TEST_CASE_FIXTURE(Fixture, "the designer instance shares Connect's identity, and a sink has its own") {
    CHECK(Ask(designer.Get(), IID_IUnknown).Get() == Ask(connect.Get(), IID_IUnknown).Get());
    CHECK(Ask(designer.Get(), IID_IDispatch).Get() == connect.Get());
    CHECK(!Ask(connect.Get(), IID_IConnectionPointContainer).Get());
    CHECK(connect->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);

    connect.Reset();
    ConnectIn(1);
    IUnknown* const sink = Source().point.sink.Get();
    CHECK(Ask(sink, IID_IUnknown).Get() == sink);
    CHECK(Ask(sink, IID_IDispatch).Get() == sink);
    CHECK(!Ask(sink, kConnectInterface).Get());
}

}  // namespace
}  // namespace test
