#include "platform/com/bstr.h"

#include "platform/com/status.h"

namespace folvane {

HRESULT Bstr::Allocate(size_t length) {
    Bstr fresh;
    fresh.text_ = SysAllocStringLen(nullptr, length);
    if (!fresh.text_) return E_OUTOFMEMORY;
    *this = std::move(fresh);
    return S_OK;
}

HRESULT Bstr::Assign(TextPieces pieces) {
    size_t length = 0;
    for (const std::wstring_view piece : pieces) length += piece.size();

    Bstr joined;  // a piece may be our own text
    RETURN_IF_FAILED(joined.Allocate(length));
    wchar_t* next = joined.text_;
    for (const std::wstring_view piece : pieces) {
        for (const wchar_t unit : piece) *next++ = unit;
    }
    *this = std::move(joined);
    return S_OK;
}

HRESULT Bstr::Decode(std::string_view bytes, UINT codePage) {
    const auto convert = [&](wchar_t* out, int room) {
        return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), bytes.size(), out, room);
    };
    const int length = convert(nullptr, 0);
    if (length == 0 && !bytes.empty()) return LastWindowsError();
    RETURN_IF_FAILED(Allocate(length));
    convert(text_, length);
    return S_OK;
}

}  // namespace folvane
