/*
 * Wraps the Windows registry functions so that they report an HRESULT and take a key's path in
 * pieces, which are joined before the call. RegistryKey owns one open handle and closes it when it
 * is replaced or destroyed; the free functions open such a key for a single task or go by path
 * from the parent. Deleting a key that does not exist counts as success.
 */
#include "platform/services/registry.h"

#include "platform/com/status.h"

namespace folvane {
namespace {

// The registry's functions return their error. (HRESULT_FROM_WIN32 may evaluate its argument twice.)
HRESULT Outcome(LSTATUS error) {
    // Error 2, file not found, becomes 0x80070002, the value of kNotInRegistry; 0 stays S_OK.
    return HRESULT_FROM_WIN32(error);
}

}  // namespace

HRESULT RegistryKey::Open(HKEY parent, TextPieces path, REGSAM access) {
    Bstr joined;
    HKEY key = nullptr;
    RETURN_IF_FAILED(joined.Assign(path));
    RETURN_IF_FAILED(Outcome(RegOpenKeyExW(parent, joined.Get(), 0, access, &key)));
    // Reached only after success, so a failed Open leaves the earlier handle in place.
    key_.reset(key);
    return S_OK;
}

HRESULT RegistryKey::Create(HKEY parent, TextPieces path) {
    Bstr joined;
    HKEY key = nullptr;
    RETURN_IF_FAILED(joined.Assign(path));
    // Opens the key if it already exists. The handle has the right to set values only, so ReadText
    // and CountKeysBelow need a key from Open instead.
    RETURN_IF_FAILED(Outcome(RegCreateKeyExW(parent, joined.Get(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_SET_VALUE, nullptr, &key, nullptr)));
    key_.reset(key);
    return S_OK;
}

HRESULT RegistryKey::CountKeysBelow(DWORD& count) const {
    return Outcome(RegQueryInfoKeyW(key_.get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr));
}

// Anyone can have written the value, so its size is believed rather than its terminator.
HRESULT RegistryKey::ReadText(const wchar_t* name, Bstr& text) const {
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Runs twice: a null buffer yields just the type and size, and the second call fills the
    // buffer. The checks are repeated because the value may change in between.
    const auto query = [&](void* data) {
        RETURN_IF_FAILED(
            Outcome(RegQueryValueExW(key_.get(), name, nullptr, &type, static_cast<BYTE*>(data), &size)));
        return type == REG_SZ && size % sizeof(wchar_t) == 0 ? S_OK : kNotAText;
    };
    Bstr buffer;
    RETURN_IF_FAILED(query(nullptr));
    RETURN_IF_FAILED(buffer.Allocate(size / sizeof(wchar_t)));
    RETURN_IF_FAILED(query(buffer.Get()));

    std::wstring_view stored(buffer.Get(), size / sizeof(wchar_t));
    // "ab" stored with its terminator takes 6 bytes, so three characters are seen and the last is
    // dropped; stored without one it takes 4 bytes, and both characters stay.
    if (stored.ends_with(L'\0')) stored.remove_suffix(1);
    return text.Assign({stored});
}

HRESULT RegistryKey::WriteText(const wchar_t* name, const wchar_t* text) const {
    // In bytes and with the terminator: "ab" gives (2 + 1) * 2 = 6.
    const DWORD size = (lstrlenW(text) + 1) * sizeof(wchar_t);
    return Outcome(RegSetValueExW(key_.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), size));
}

HRESULT RegistryKey::WriteNumber(const wchar_t* name, DWORD number) const {
    const auto data = reinterpret_cast<const BYTE*>(&number);
    return Outcome(RegSetValueExW(key_.get(), name, 0, REG_DWORD, data, sizeof number));
}

HRESULT WriteRegistryText(HKEY parent, TextPieces path, const wchar_t* name, const wchar_t* text) {
    RegistryKey key;
    RETURN_IF_FAILED(key.Create(parent, path));
    return key.WriteText(name, text);
}

HRESULT DeleteRegistryTree(HKEY parent, TextPieces path) {
    Bstr joined;
    RETURN_IF_FAILED(joined.Assign(path));
    const HRESULT code = Outcome(RegDeleteTreeW(parent, joined.Get()));
    return code == kNotInRegistry ? S_OK : code;
}

HRESULT DeleteRegistryKeyIfChildless(HKEY parent, TextPieces path) {
    RegistryKey key;
    const HRESULT code = key.OpenToRead(parent, path);
    if (FAILED(code)) return code == kNotInRegistry ? S_OK : code;
    DWORD children = 0;
    RETURN_IF_FAILED(key.CountKeysBelow(children));
    // Only keys count as children, so a key that holds nothing but values is deleted along with
    // them.
    return children > 0 ? S_OK : DeleteRegistryTree(parent, path);
}

// Only a key opened in the 64-bit view leads RegDeleteTreeW there. 32-bit Windows ignores the flag.
HRESULT DeleteRegistryTreeInBothViews(HKEY parent, std::wstring_view path, std::wstring_view name) {
    constexpr REGSAM kToDeleteBelow = DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | KEY_SET_VALUE;
    RegistryKey key;
    // Looks first, so that a key that is not there takes no right to delete.
    const HRESULT code = key.Open(parent, {path, L"\\", name}, KEY_QUERY_VALUE | KEY_WOW64_64KEY);
    if (code != kNotInRegistry) {
        RETURN_IF_FAILED(code);
        // Replaces the handle to the key itself with one to the key above it, since the deletion
        // needs a parent in the 64-bit view and a name relative to it.
        RETURN_IF_FAILED(key.Open(parent, {path}, kToDeleteBelow | KEY_WOW64_64KEY));
        RETURN_IF_FAILED(DeleteRegistryTree(key.Get(), {name}));
    }
    // Covers the process's default view. If that is the view just cleaned, the key is already
    // gone, which is no failure.
    return DeleteRegistryTree(parent, {path, L"\\", name});
}

}  // namespace folvane
