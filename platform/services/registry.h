#pragma once

#include "platform/com/bstr.h"
#include "platform/com/owners.h"

namespace folvane {

inline constexpr HRESULT kNotInRegistry = __HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
inline constexpr HRESULT kNotAText = __HRESULT_FROM_WIN32(ERROR_UNSUPPORTED_TYPE);

// An open registry key. A null value name stands for the key's default value.
class RegistryKey {
public:
    HRESULT Open(HKEY parent, TextPieces path, REGSAM access);
    HRESULT OpenToRead(HKEY parent, TextPieces path) { return Open(parent, path, KEY_QUERY_VALUE); }
    HRESULT Create(HKEY parent, TextPieces path);

    HKEY Get() const { return key_.get(); }
    HRESULT CountKeysBelow(DWORD& count) const;

    // Fails with kNotAText if the value is anything but a plain text.
    HRESULT ReadText(const wchar_t* name, Bstr& text) const;
    HRESULT WriteText(const wchar_t* name, const wchar_t* text) const;
    HRESULT WriteNumber(const wchar_t* name, DWORD number) const;

private:
    Unique<HKEY, RegCloseKey> key_;
};

// Creates the key if need be, and writes one text in it.
HRESULT WriteRegistryText(HKEY parent, TextPieces path, const wchar_t* name, const wchar_t* text);

// Each succeeds when there is no such key. The second leaves a key alone that has keys below it.
HRESULT DeleteRegistryTree(HKEY parent, TextPieces path);
HRESULT DeleteRegistryKeyIfChildless(HKEY parent, TextPieces path);

// DeleteRegistryTree for the key `name` below `path`, in both of the views that 64-bit Windows has.
HRESULT DeleteRegistryTreeInBothViews(HKEY parent, std::wstring_view path, std::wstring_view name);

}  // namespace folvane
