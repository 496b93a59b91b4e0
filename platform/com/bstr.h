#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace folvane {

// Texts to be joined, with nothing between them.
using TextPieces = std::initializer_list<std::wstring_view>;

// Owns a length-prefixed UTF-16 string. As everywhere in automation, null is the empty text.
class Bstr {
public:
    Bstr() = default;
    Bstr(Bstr&& other) : text_(other.Detach()) {}
    Bstr& operator=(Bstr other) {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() { SysFreeString(text_); }

    // Each of these leaves the old text in place when it fails.
    HRESULT Allocate(size_t length);
    HRESULT Assign(TextPieces pieces);
    HRESULT Decode(std::string_view bytes, UINT codePage);

    BSTR Get() const { return text_; }
    std::wstring_view View() const { return {text_, SysStringLen(text_)}; }

    // For an out parameter, which must find the text empty, or an in-out parameter.
    BSTR* Address() { return &text_; }
    BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

}  // namespace folvane
