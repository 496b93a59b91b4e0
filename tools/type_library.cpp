#include <deque>
#include <map>
#include <source_location>

#include "platform/com/object.h"
#include "resources/product.h"
#include "server/type_library_data.h"
#include "tools/writers.h"

namespace folvane {
namespace {

void Check(HRESULT code, std::source_location place = std::source_location::current()) {
    if (SUCCEEDED(code)) return;
    char text[80];
    std::snprintf(text, sizeof text, "OLE Automation failed with 0x%08lX at line %u", code, place.line());
    throw std::runtime_error(text);
}

// These interfaces take their texts as pointers to non-constants, but only read them.
LPOLESTR In(const wchar_t* text) {
    return const_cast<LPOLESTR>(text);
}

std::wstring Widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

ComPtr<ICreateTypeLib2> NewLibrary(const LibraryIdentity& identity) {
    ComPtr<ICreateTypeLib2> library;
    Check(CreateTypeLib2(SYS_WIN32, identity.file, &library));
    Check(library->SetName(In(identity.name)));
    Check(library->SetGuid(identity.id));
    Check(library->SetVersion(identity.majorVersion, identity.minorVersion));
    Check(library->SetLcid(LOCALE_NEUTRAL));
    return library;
}

ComPtr<ICreateTypeInfo> NewType(ICreateTypeLib2& library, const wchar_t* name, TYPEKIND kind, REFGUID id) {
    ComPtr<ICreateTypeInfo> type;
    Check(library.CreateTypeInfo(In(name), kind, &type));
    Check(type->SetGuid(id));
    Check(type->SetVersion(kMajorVersion, kMinorVersion));
    return type;
}

HREFTYPE Refer(ICreateTypeInfo& from, IUnknown* to) {
    ComPtr<ITypeInfo> type;
    HREFTYPE reference = 0;
    Check(Query(to, type));
    Check(from.AddRefTypeInfo(type.Get(), &reference));
    return reference;
}

void DeriveFromDispatch(ICreateTypeInfo& type) {
    ComPtr<ITypeLib> standard;
    ComPtr<ITypeInfo> dispatch;
    Check(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, &standard));
    Check(standard->GetTypeInfoOfGuid(IID_IDispatch, &dispatch));
    Check(type.AddImplType(0, Refer(type, dispatch.Get())));
}

// An import records only a library's identity and a type's identifier. So libraries that have no more
// than that, and are never saved, stand in for the host's.
class Imports {
public:
    explicit Imports(ICreateTypeInfo& importer) {
        for (const ImportedType& imported : kImportedTypes) {
            ComPtr<ICreateTypeLib2>& library = standIns_[imported.library.file];
            if (!library) library = NewLibrary(imported.library);
            const auto type = NewType(*library.Get(), imported.name, TKIND_DISPATCH, imported.id);
            references_.push_back(Refer(importer, type.Get()));
        }
    }

    HREFTYPE Find(REFIID id) const {
        return references_.at(std::ranges::find(kImportedTypes, id, &ImportedType::id) - kImportedTypes);
    }

private:
    std::map<std::wstring, ComPtr<ICreateTypeLib2>> standIns_;
    std::vector<HREFTYPE> references_;
};

void AddOperation(ICreateTypeInfo& type, UINT index, const DescribedOperation& operation,
                  const Imports& imports) {
    std::deque<TYPEDESC> pointees;  // a deque's items stay where they are
    const auto pointerTo = [&](TYPEDESC pointee) {
        return TYPEDESC{{.lptdesc = &pointees.emplace_back(pointee)}, VT_PTR};
    };

    std::vector<ELEMDESC> parameters;
    std::vector<LPOLESTR> names{In(operation.member.name)};
    for (const DescribedParameter& parameter : operation.parameters) {
        TYPEDESC passed{{}, parameter.type};
        if (parameter.type == VT_USERDEFINED) {
            passed = pointerTo({{.hreftype = imports.Find(parameter.interfaceId)}, VT_USERDEFINED});
        }
        if (parameter.flags & PARAMFLAG_FOUT) passed = pointerTo(passed);
        parameters.push_back({passed, {.paramdesc = {nullptr, parameter.flags}}});
        if (parameter.name) names.push_back(In(parameter.name));
    }

    FUNCDESC function{};
    function.memid = operation.member.id;
    function.funckind = FUNC_PUREVIRTUAL;
    function.invkind = operation.kind;
    function.callconv = CC_STDCALL;
    function.oVft = operation.slot * sizeof(void*);
    function.cParams = parameters.size();
    function.lprgelemdescParam = parameters.data();
    function.elemdescFunc.tdesc.vt = VT_HRESULT;
    Check(type.AddFuncDesc(index, &function));
    Check(type.SetFuncAndParamNames(index, names.data(), names.size()));
    Check(type.SetFuncHelpContext(index, operation.helpContext));
}

}  // namespace

void SaveTypeLibrary(const wchar_t* file) {
    const auto library = NewLibrary({file, L"" PRODUCT_NAME, LIBID_Folvane, kMajorVersion, kMinorVersion});
    VARIANT datum{{{VT_I4, 0, 0, 0, {.lVal = kCustomDatum}}}};
    Check(library->SetDocString(In(Widen(kProjectDescription).c_str())));
    Check(library->SetCustData(kCustomDatumId, &datum));

    const auto dual = NewType(*library.Get(), kInterfaceName, TKIND_INTERFACE, __uuidof(_Connect));
    DeriveFromDispatch(*dual.Get());
    Check(dual->SetTypeFlags(kInterfaceFlags));
    const Imports imports(*dual.Get());
    UINT index = 0;
    for (const DescribedOperation& operation : DescribedOperations()) {
        AddOperation(*dual.Get(), index++, operation, imports);
    }
    Check(dual->LayOut());

    const auto coclass = NewType(*library.Get(), Widen(kConnectName).c_str(), TKIND_COCLASS, CLSID_Connect);
    Check(coclass->AddImplType(0, Refer(*coclass.Get(), dual.Get())));
    Check(coclass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT));
    Check(coclass->SetTypeFlags(TYPEFLAG_FCANCREATE));  // after AddImplType, which adds a flag of its own
    Check(coclass->LayOut());

    Check(library->SaveAllChanges());
}

}  // namespace folvane
