#pragma once

#include <cstring>

#include "platform/com/variant.h"

namespace folvane {

// One call of IDispatch::Invoke, as the callee sees it. Positions count the parameters from the left.
struct Invocation {
    WORD kind;
    LCID locale;
    DISPPARAMS parameters;
    VARIANT* result;
    EXCEPINFO* exception;
    UINT* badArgument;

    bool IsPut() const { return kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF); }
    HRESULT ExpectArguments(UINT count) const;

    // Each reads an argument, passed by value or by reference, and coerces it as automation does.
    HRESULT Read(UINT position, VARIANT_BOOL& value) const;
    HRESULT Read(UINT position, LONG& value) const;
    HRESULT Read(UINT position, Bstr& value) const;
    template <class Interface>
    HRESULT Read(UINT position, ComPtr<Interface>& value) const {
        Variant argument;
        RETURN_IF_FAILED(Copy(position, argument));
        return SUCCEEDED(argument.AsObject(value)) ? S_OK : Blame(position, DISP_E_TYPEMISMATCH);
    }

    // An argument as it was passed: itself if it has exactly this type, else zero or null.
    template <class Value>
    Value Peek(UINT position, VARTYPE type) const {
        Value value{};
        const VARIANT* argument = Find(position);
        if (argument && argument->vt == type) std::memcpy(&value, &argument->byref, sizeof value);
        return value;
    }

    void Return(VARIANT_BOOL value) const;
    void Return(ComPtr<IDispatch> value) const;

    // Reports a failure of the member itself, as opposed to one of the call's form.
    HRESULT Raise(HRESULT failure) const;

private:
    const VARIANT* Find(UINT position) const;
    HRESULT Copy(UINT position, Variant& value) const;
    HRESULT Coerce(UINT position, VARTYPE type, Variant& value) const;
    HRESULT Blame(UINT position, HRESULT code) const;
};

}  // namespace folvane
