#include "platform/designer/designer_registration.h"

#include "interfaces/designer.h"
#include "platform/com/status.h"
#include "platform/formats/add_in_registration.h"
#include "platform/services/registry.h"

namespace folvane {
namespace {

// Takes the record apart, and gives the path of the add-in's key below HKEY_CURRENT_USER.
HRESULT Receive(const DesignerPart& part, std::wstring_view progId, AddInRegistration& addIn, Bstr& path) {
    if (part.designer != CLSID_AddInDesigner) return REGDB_E_CLASSNOTREG;
    RETURN_IF_FAILED(ReadRecord(part.record, addIn));

    constexpr std::string_view kHive = "HKEY_CURRENT_USER\\";
    std::string_view location = addIn.registryLocation;
    if (!location.starts_with(kHive)) return kDamagedRecord;
    location.remove_prefix(kHive.size());
    RETURN_IF_FAILED(path.Decode(location, kStoredCodePage));
    return path.Assign({path.View(), L"\\Addins\\", progId});
}

HRESULT WriteStoredText(const RegistryKey& key, const wchar_t* name, std::string_view stored) {
    Bstr text;
    RETURN_IF_FAILED(text.Decode(stored, kStoredCodePage));
    return key.WriteText(name, text.Get());
}

}  // namespace

// The record's additional registry key has no data to hold, so nothing is written for it.
HRESULT RegisterWithDesigner(const DesignerPart& part, std::wstring_view progId) {
    AddInRegistration addIn;
    Bstr path;
    RegistryKey key;
    RETURN_IF_FAILED(Receive(part, progId, addIn, path));
    RETURN_IF_FAILED(key.Create(HKEY_CURRENT_USER, {path.View()}));
    RETURN_IF_FAILED(WriteStoredText(key, L"FriendlyName", addIn.displayName));
    RETURN_IF_FAILED(WriteStoredText(key, L"Description", addIn.description));
    RETURN_IF_FAILED(WriteStoredText(key, L"SatelliteDllName", addIn.satelliteName));
    RETURN_IF_FAILED(key.WriteNumber(L"LoadBehavior", addIn.loadBehaviour));
    return key.WriteNumber(L"CommandLineSafe", addIn.commandLineSafe);
}

HRESULT UnregisterFromDesigner(const DesignerPart& part, std::wstring_view progId) {
    AddInRegistration addIn;
    Bstr path;
    RETURN_IF_FAILED(Receive(part, progId, addIn, path));
    return DeleteRegistryTree(HKEY_CURRENT_USER, {path.View()});
}

}  // namespace folvane
