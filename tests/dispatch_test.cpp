// _Connect and the sinks through IDispatch, with no type library registered.
#include "tests/support/automation.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

constexpr DISPID kFormDisplayed = 0x40030000, kVBInstance = 0x40030001, kMenuHandler = 0x40030004;
constexpr DISPID kHide = 0x60030000, kShow = 0x60030001, kAdd = 0x60030006;
constexpr WORD kCall = DISPATCH_METHOD, kGet = DISPATCH_PROPERTYGET, kPut = DISPATCH_PROPERTYPUT,
               kSet = DISPATCH_PROPERTYPUTREF;

TEST_CASE_FIXTURE(Fixture, "names are looked up without regard to case, and private ones are unknown") {
    const std::pair<std::vector<const wchar_t*>, std::vector<DISPID>> cases[] = {
        {{L"FormDisplayed"}, {kFormDisplayed}},
        {{L"vbinstance"}, {kVBInstance}},
        {{L"MENUHANDLER"}, {kMenuHandler}},
        {{L"HIDE"}, {kHide}},
        {{L"Show"}, {kShow}},
        {{L"AddToAddInCommandBar", L"scaption"}, {kAdd, 0}},
        {{L"Show", L"sCaption"}, {kShow, DISPID_UNKNOWN}},
        {{L"AddInForm"}, {DISPID_UNKNOWN}},
        {{L"AddInMenuItem"}, {DISPID_UNKNOWN}},
        {{L"MenuHandler_Click"}, {DISPID_UNKNOWN}},
        {{L"AddinInstance_OnConnection"}, {DISPID_UNKNOWN}},
    };
    for (auto [names, expected] : cases) {
        CAPTURE(std::wstring(names[0]));
        std::vector<DISPID> ids(names.size(), 42);
        CHECK(connect->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()), names.size(), 0,
                                     ids.data()) ==
              (expected.back() == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK));
        CHECK(ids == expected);
    }
}

TEST_CASE_FIXTURE(Fixture, "a new object's fields are false and empty") {
    for (const DISPID id : {kFormDisplayed, kVBInstance, kMenuHandler}) {
        Reply reply;
        CHECK(Invoke(connect.Get(), id, kCall | kGet, {}, &reply) == S_OK);
        CHECK(reply.value.vt == (id == kFormDisplayed ? VT_BOOL : VT_DISPATCH));
        CHECK(reply.value.lVal == 0);
    }
}

TEST_CASE_FIXTURE(Fixture, "arguments are taken by reference and coerced") {
    const auto yes = Text(L"True");
    VARIANT inner = Argument(VT_R8, 0.0);
    LONG seven = 7;
    const std::pair<VARIANT, VARIANT_BOOL> flags[] = {
        {Argument(VT_BOOL, VARIANT_BOOL{1}), 1},  {Argument(VT_BYREF | VT_VARIANT, &inner), 0},
        {Argument(VT_BSTR, yes.get()), -1},       {Argument(VT_EMPTY, 0), 0},
        {Argument(VT_BYREF | VT_I4, &seven), -1},
    };
    for (const auto& [argument, expected] : flags) {
        CAPTURE(argument.vt);
        CHECK(Invoke(connect.Get(), kFormDisplayed, kPut, {argument}) == S_OK);
        CHECK(Displayed() == expected);
    }

    inner = Argument(VT_DISPATCH, host.Application());
    CHECK(Invoke(connect.Get(), kVBInstance, kPut | kSet, {Argument(VT_BYREF | VT_VARIANT, &inner)}) == S_OK);
    CHECK(HeldRoot() == host.Root());

    Reply entry;
    inner = Argument(VT_I2, SHORT{12});
    CHECK(Invoke(connect.Get(), kAdd, kCall, {Argument(VT_BYREF | VT_VARIANT, &inner)}, &entry) == S_OK);
    CHECK(inner.vt == VT_I2);
    CHECK(entry.value.pdispVal == &host.bars.entries.at(0));
    CHECK(Invoke(connect.Get(), kAdd, kCall, {Argument(VT_BSTR, yes.get())}, nullptr, {{0}}) == S_OK);
    CHECK(host.bars.Captions() == Texts{L"12", L"True"});

    CHECK(Invoke(connect.Get(), kVBInstance, kSet, {Argument(VT_DISPATCH, nullptr)}) == S_OK);
    CHECK(host.references == 0);
}

TEST_CASE_FIXTURE(Fixture, "Show, Hide and MenuHandler are reached by their identifiers") {
    CHECK(Invoke(connect.Get(), kShow, kCall | kGet) == S_OK);
    CHECK(AddInVisible());
    CHECK(Invoke(connect.Get(), kHide, kCall) == S_OK);
    CHECK(!AddInVisible());

    ControlEventSource* const source = &host.events.sources.emplace_back(host, nullptr);
    Reply refused, held;
    On("Point.Advise", E_ACCESSDENIED);
    CHECK(Invoke(connect.Get(), kMenuHandler, kSet, {Argument(VT_UNKNOWN, source)}, &refused) ==
          DISP_E_EXCEPTION);
    CHECK(refused.exception.scode == E_ACCESSDENIED);
    host.intercept = nullptr;
    CHECK(Invoke(connect.Get(), kMenuHandler, kSet, {Argument(VT_UNKNOWN, source)}) == S_OK);
    CHECK(Invoke(connect.Get(), kMenuHandler, kGet, {}, &held) == S_OK);
    CHECK(held.value.pdispVal == source);
}

TEST_CASE_FIXTURE(Fixture, "a malformed Invoke gets the standard status and changes nothing") {
    ConnectIn(1);
    const auto word = Text(L"perhaps");
    const VARIANT yes = Argument(VT_BOOL, VARIANT_TRUE), nothing = Argument(VT_DISPATCH, nullptr);
    const VARIANT stranger = Argument(VT_DISPATCH, static_cast<IDispatch*>(&host.bars.bar));
    const struct {
        DISPID id;
        WORD kind;
        std::vector<VARIANT> arguments;
        HRESULT expected;
    } cases[] = {
        {0x40030002, kGet, {}, DISP_E_MEMBERNOTFOUND},
        {DISPID_VALUE, kCall | kGet, {}, DISP_E_MEMBERNOTFOUND},
        {kVBInstance, kPut, {nothing}, DISP_E_MEMBERNOTFOUND},
        {kMenuHandler, kPut, {nothing}, DISP_E_MEMBERNOTFOUND},
        {kFormDisplayed, kSet, {yes}, DISP_E_MEMBERNOTFOUND},
        {kShow, kGet, {}, DISP_E_MEMBERNOTFOUND},
        {kShow, kCall, {yes}, DISP_E_BADPARAMCOUNT},
        {kAdd, kCall, {}, DISP_E_BADPARAMCOUNT},
        {kFormDisplayed, kPut, {}, DISP_E_BADPARAMCOUNT},
        {kFormDisplayed, kPut, {yes, yes}, DISP_E_BADPARAMCOUNT},
        {kFormDisplayed, kPut, {Argument(VT_BSTR, word.get())}, DISP_E_TYPEMISMATCH},
        {kAdd, kCall, {Argument(VT_NULL, 0)}, DISP_E_TYPEMISMATCH},
        {kAdd, kCall, {stranger}, DISP_E_TYPEMISMATCH},
        {kVBInstance, kSet, {yes}, DISP_E_TYPEMISMATCH},
        {kMenuHandler, kSet, {stranger}, DISP_E_TYPEMISMATCH},
        {kAdd, kCall, {Argument(VT_BYREF | VT_BSTR, nullptr)}, E_POINTER},
    };
    for (const auto& [id, kind, arguments, expected] : cases) {
        INFO("member ", id, ", kind ", kind, ", ", arguments.size(), " arguments");
        Reply reply;
        CHECK(Invoke(connect.Get(), id, kind, arguments, &reply) == expected);
        if (expected == DISP_E_TYPEMISMATCH) CHECK(reply.badArgument == 0);
    }
    CHECK(Invoke(connect.Get(), kFormDisplayed, kPut, {yes}, nullptr, std::vector<DISPID>{}) ==
          DISP_E_PARAMNOTFOUND);
    CHECK(Invoke(connect.Get(), kAdd, kCall, {yes}, nullptr, {{3}}) == DISP_E_PARAMNOTFOUND);
    DISPPARAMS none{};
    CHECK(connect->Invoke(kShow, IID_IUnknown, 0, kCall, &none, nullptr, nullptr, nullptr) ==
          DISP_E_UNKNOWNINTERFACE);

    CHECK(Displayed() == 0);
    CHECK(HeldRoot() == host.Root());
    CHECK(HeldSource() == &Source());
    CHECK(host.bars.entries.size() == 1);
}

TEST_CASE_FIXTURE(Fixture, "a null out pointer gets E_POINTER") {
    connect->putref_VBInstance(host.Root());
    BSTR caption = nullptr;
    auto entry = reinterpret_cast<MenuEntryControl*>(1);
    LPOLESTR name = const_cast<LPOLESTR>(L"Show");
    CHECK(connect->get_FormDisplayed(nullptr) == E_POINTER);
    CHECK(connect->get_VBInstance(nullptr) == E_POINTER);
    CHECK(connect->get_MenuHandler(nullptr) == E_POINTER);
    CHECK(connect->AddToAddInCommandBar(&caption, nullptr) == E_POINTER);
    CHECK(connect->AddToAddInCommandBar(nullptr, &entry) == E_POINTER);
    CHECK(entry == nullptr);
    CHECK(connect->GetTypeInfoCount(nullptr) == E_POINTER);
    CHECK(connect->GetTypeInfo(0, 0, nullptr) == E_POINTER);
    CHECK(connect->GetIDsOfNames(IID_NULL, &name, 1, 0, nullptr) == E_POINTER);
    CHECK(connect->Invoke(kShow, IID_NULL, 0, kCall, nullptr, nullptr, nullptr, nullptr) == E_POINTER);
    CHECK(host.calls == Calls{});
}

TEST_CASE_FIXTURE(Fixture, "a sink checks only the arguments that its handler uses") {
    const VARIANT application = Argument(VT_DISPATCH, host.Application()), junk = Argument(VT_NULL, 0);
    const VARIANT mode = Argument(VT_I2, SHORT{1});
    CHECK(Invoke(designer.Get(), 1, kCall, {application}) == DISP_E_BADPARAMCOUNT);
    CHECK(Invoke(designer.Get(), 1, kCall, {junk, mode, junk, junk}) == DISP_E_TYPEMISMATCH);
    CHECK(Invoke(designer.Get(), 1, kCall, {application, junk, junk, junk}) == DISP_E_TYPEMISMATCH);
    for (const DISPID other : {3, 4, 5, 14, 99}) CHECK(Invoke(designer.Get(), other, kCall, {junk}) == S_OK);
    CHECK(HeldRoot() == nullptr);
    CHECK(StoredSetting() == L"(none)");

    CHECK(Invoke(designer.Get(), 1, kCall, {application, mode, junk, junk}) == S_OK);
    CHECK(host.bars.Captions() == Texts{L"Folvane"});

    IDispatch* const sink = Source().point.sink.Get();
    CHECK(Invoke(sink, 2, kCall) == S_OK);
    CHECK(!AddInVisible());
    CHECK(sink->Invoke(1, IID_NULL, 0, kCall, nullptr, nullptr, nullptr, nullptr) == S_OK);
    CHECK(AddInVisible());

    CHECK(Invoke(designer.Get(), 2, kCall) == S_OK);
    CHECK(StoredSetting() == L"1");
}

}  // namespace
}  // namespace test
