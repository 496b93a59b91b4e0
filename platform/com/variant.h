#pragma once

#include <utility>

#include "platform/com/bstr.h"
#include "platform/com/object.h"
#include "platform/com/status.h"

namespace folvane {

// Stands for an omitted optional argument.
inline constexpr VARIANT MissingArgument{{{VT_ERROR, 0, 0, 0, {.scode = DISP_E_PARAMNOTFOUND}}}};

// The text in a text variant; empty for any other.
inline const wchar_t* TextIn(const VARIANT& value) {
    return value.vt == VT_BSTR && value.bstrVal ? value.bstrVal : L"";
}

// Owns a VARIANT and what it holds.
class Variant {
public:
    Variant() = default;
    explicit Variant(SHORT number) : value_{{{VT_I2, 0, 0, 0, {.iVal = number}}}} {}
    explicit Variant(Bstr text) : value_{{{VT_BSTR, 0, 0, 0, {.bstrVal = text.Detach()}}}} {}
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&value_); }

    const VARIANT& Get() const { return value_; }

    // For an out parameter, or one that the callee clears before it writes.
    VARIANT* Address() { return &value_; }

    // Hands the text over, if that is what it holds.
    Bstr TakeText() {
        Bstr text;
        if (value_.vt == VT_BSTR) *text.Address() = std::exchange(value_.bstrVal, nullptr);
        return text;
    }

    // Asks the object that it holds for an interface. An empty reference gives an empty one.
    template <class Interface>
    HRESULT AsObject(ComPtr<Interface>& result) const {
        if (value_.vt != VT_DISPATCH && value_.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
        result.Reset();
        return value_.punkVal ? Query(value_.punkVal, result) : S_OK;
    }

    // The same, but an IDispatch is taken as it is: asked again, an object may answer with another.
    HRESULT AsDispatch(ComPtr<IDispatch>& result) const {
        return value_.vt == VT_DISPATCH ? Keep(result, value_.pdispVal) : AsObject(result);
    }

private:
    VARIANT value_{};
};

}  // namespace folvane
