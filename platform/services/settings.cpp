/*
 * Keeps text settings for the current user, each one a named value in a key made from title and
 * section. Title "Shop" and section "Main" lead to Shop\Main below the store's path.
 */
#include "platform/services/settings.h"

#include "platform/com/variant.h"
#include "platform/module/module.h"
#include "platform/services/registry.h"

namespace folvane {
namespace {

constexpr wchar_t kStore[] = L"Software\\VB and VBA Program Settings\\";

}  // namespace

HRESULT ApplicationTitle(Bstr& title) {
    return title.Assign({ThisServer().title});
}

HRESULT ReadSetting(const wchar_t* title, const wchar_t* section, const wchar_t* key, VARIANT defaultValue,
                    Bstr& value) {
    RegistryKey sectionKey;
    HRESULT code = sectionKey.OpenToRead(HKEY_CURRENT_USER, {kStore, title, L"\\", section});
    if (SUCCEEDED(code)) code = sectionKey.ReadText(key, value);
    // A missing section and a missing value both arrive as kNotInRegistry and give the default;
    // other failures, such as denied access, go to the caller.
    return code == kNotInRegistry || code == kNotAText ? value.Assign({TextIn(defaultValue)}) : code;
}

HRESULT WriteSetting(const wchar_t* title, const wchar_t* section, const wchar_t* key, const wchar_t* value) {
    return WriteRegistryText(HKEY_CURRENT_USER, {kStore, title, L"\\", section}, key, value);
}

}  // namespace folvane
