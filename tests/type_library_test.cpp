// The DLL's type library, read back through OLE Automation. file_test.py checks its imports, which OLE
// cannot follow without the host's libraries.
#include <span>
#include <sstream>

#include "tests/support/fixture.h"

namespace test {
namespace {

std::wstring Take(BSTR text) {
    const folvane::Unique<BSTR, SysFreeString> owned(text);
    return text ? text : L"";
}

std::wstring Spell(REFGUID id) {
    wchar_t text[39];
    StringFromGUID2(id, text, std::size(text));
    return text;
}

std::wstring Spell(const TYPEDESC& type) {
    switch (type.vt) {
    case VT_PTR: return Spell(*type.lptdesc) + L"*";
    case VT_USERDEFINED: return L"imported";
    case VT_BOOL: return L"bool";
    case VT_BSTR: return L"text";
    default: return std::to_wstring(type.vt);
    }
}

TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    REQUIRE(type.GetTypeAttr(&attributes) == S_OK);
    const TYPEATTR copy = *attributes;
    type.ReleaseTypeAttr(attributes);
    return copy;
}

ComPtr<ITypeInfo> Implemented(ITypeInfo& type, int index) {
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> implemented;
    REQUIRE(type.GetRefTypeOfImplType(index, &reference) == S_OK);
    REQUIRE(type.GetRefTypeInfo(reference, &implemented) == S_OK);
    return implemented;
}

struct Library {
    Library() { REQUIRE(LoadTypeLibEx(L".\\vesk.dll", REGKIND_NONE, &library) == S_OK); }

    // Name, help string, help context and help file, of the library (-1) or of one of its types.
    std::wstring Documentation(int index) {
        BSTR name, help, file;
        DWORD context;
        REQUIRE(library->GetDocumentation(index, &name, &help, &context, &file) == S_OK);
        return Take(name) + L"|" + Take(help) + L"|" + std::to_wstring(context) + L"|" + Take(file);
    }

    ComPtr<ITypeInfo> Type(UINT index) {
        ComPtr<ITypeInfo> type;
        REQUIRE(library->GetTypeInfo(index, &type) == S_OK);
        return type;
    }

    ComPtr<ITypeLib> library;
};

TEST_CASE_FIXTURE(Library, "the library") {
    TLIBATTR* attributes = nullptr;
    REQUIRE(library->GetLibAttr(&attributes) == S_OK);
    CHECK(Spell(attributes->guid) == L"{0A7C09F4-F0EF-4D9F-AE3E-3B8F147DAA4E}");
    CHECK(attributes->wMajorVerNum == 1);
    CHECK(attributes->wMinorVerNum == 0);
    CHECK(attributes->lcid == 0);
    CHECK(attributes->syskind == SYS_WIN32);
    CHECK((attributes->wLibFlags & ~LIBFLAG_FHASDISKIMAGE) == 0);  // the loader adds that one
    library->ReleaseTLibAttr(attributes);
    CHECK(Documentation(-1) == L"Folvane|Sample AddIn Project|0|");
    CHECK(library->GetTypeInfoCount() == 2);

    CUSTDATA data{};
    REQUIRE(As<ITypeLib2>(library.Get())->GetAllCustData(&data) == S_OK);
    REQUIRE(data.cCustData == 1);
    CHECK(Spell(data.prgCustData->guid) == L"{50867B00-BB69-11D0-A8FF-00A0C9110059}");
    CHECK(data.prgCustData->varValue.vt == VT_I4);
    CHECK(data.prgCustData->varValue.lVal == 8169);
    ClearCustData(&data);
}

TEST_CASE_FIXTURE(Library, "the interface and the class") {
    const auto summary = [](ITypeInfo& type) {
        const TYPEATTR attributes = AttributesOf(type);
        return (std::wostringstream()
                << Spell(attributes.guid) << L" kind " << attributes.typekind << L" version "
                << attributes.wMajorVerNum << L"." << attributes.wMinorVerNum << L" flags " << std::hex
                << attributes.wTypeFlags << L" implements " << attributes.cImplTypes)
            .str();
    };
    const auto dual = Implemented(*Type(0).Get(), -1);
    CHECK(Documentation(0) == L"_Connect||0|");
    CHECK(AttributesOf(*Type(0).Get()).typekind == TKIND_DISPATCH);
    CHECK(summary(*dual.Get()) ==
          L"{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1} kind 3 version 1.0 flags 11d0 implements 1");
    CHECK(AttributesOf(*dual.Get()).cbSizeVft == 72);
    CHECK(Spell(AttributesOf(*Implemented(*dual.Get(), 0).Get()).guid) ==
          L"{00020400-0000-0000-C000-000000000046}");

    INT flags = 0;
    CHECK(Documentation(1) == L"Connect||0|");
    CHECK(summary(*Type(1).Get()) ==
          L"{CE2FA0E0-3FD8-4A74-9022-B917CD04B694} kind 5 version 1.0 flags 2 implements 1");
    CHECK(Spell(AttributesOf(*Implemented(*Type(1).Get(), 0).Get()).guid) ==
          L"{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1}");
    CHECK(Type(1)->GetImplTypeFlags(0, &flags) == S_OK);
    CHECK(flags == 1);
}

TEST_CASE_FIXTURE(Library, "the nine described operations") {
    const auto dual = Implemented(*Type(0).Get(), -1);
    Texts operations;
    for (UINT i = 0; i < AttributesOf(*dual.Get()).cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        REQUIRE(dual->GetFuncDesc(i, &function) == S_OK);
        CHECK(function->funckind == FUNC_PUREVIRTUAL);
        CHECK(function->callconv == CC_STDCALL);
        CHECK(function->elemdescFunc.tdesc.vt == VT_HRESULT);
        CHECK((function->wFuncFlags | function->cParamsOpt) == 0);

        // OLE finds names and help by identifier, so a put shows those of its get.
        BSTR names[4], help;
        UINT nameCount = 0;
        DWORD context = 0;
        REQUIRE(dual->GetNames(function->memid, names, std::size(names), &nameCount) == S_OK);
        REQUIRE(dual->GetDocumentation(function->memid, nullptr, &help, &context, nullptr) == S_OK);
        CHECK(Take(help) == L"");

        std::wostringstream line;
        line << function->oVft / 4 << std::hex << L" " << function->memid << L" kind " << function->invkind
             << L" help " << context;
        for (UINT n = 0; n < nameCount; ++n) line << L" " << Take(names[n]);
        for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
            line << L" [" << parameter.paramdesc.wParamFlags << L"]" << Spell(parameter.tdesc);
        }
        operations.push_back(line.str());
        dual->ReleaseFuncDesc(function);
    }
    CHECK(operations == Texts{
                            L"7 40030000 kind 2 help 0 FormDisplayed FormDisplayed [a]bool*",
                            L"8 40030000 kind 4 help 0 FormDisplayed FormDisplayed [1]bool",
                            L"9 40030001 kind 2 help 0 VBInstance VBInstance [a]imported**",
                            L"11 40030001 kind 8 help 0 VBInstance VBInstance [1]imported*",
                            L"12 40030004 kind 2 help ffffffff MenuHandler MenuHandler [a]imported**",
                            L"14 40030004 kind 8 help ffffffff MenuHandler MenuHandler [1]imported*",
                            L"15 60030000 kind 1 help 0 Hide",
                            L"16 60030001 kind 1 help 0 Show",
                            L"17 60030006 kind 1 help 0 AddToAddInCommandBar sCaption [3]text* [a]imported**",
                        });
}

}  // namespace
}  // namespace test
