#include "platform/com/invocation.h"

namespace folvane {

HRESULT Invocation::ExpectArguments(UINT count) const {
    return parameters.cArgs == count ? S_OK : DISP_E_BADPARAMCOUNT;
}

HRESULT Invocation::Read(UINT position, VARIANT_BOOL& value) const {
    Variant argument;
    RETURN_IF_FAILED(Coerce(position, VT_BOOL, argument));
    value = argument.Get().boolVal;
    return S_OK;
}

HRESULT Invocation::Read(UINT position, LONG& value) const {
    Variant argument;
    RETURN_IF_FAILED(Coerce(position, VT_I4, argument));
    value = argument.Get().lVal;
    return S_OK;
}

HRESULT Invocation::Read(UINT position, Bstr& value) const {
    Variant argument;
    RETURN_IF_FAILED(Coerce(position, VT_BSTR, argument));
    value = argument.TakeText();
    return S_OK;
}

void Invocation::Return(VARIANT_BOOL value) const {
    if (!result) return;
    result->vt = VT_BOOL;
    result->boolVal = value;
}

void Invocation::Return(ComPtr<IDispatch> value) const {
    if (!result) return;
    result->vt = VT_DISPATCH;
    result->pdispVal = value.Detach();
}

HRESULT Invocation::Raise(HRESULT failure) const {
    if (!exception) return failure;
    *exception = {};
    exception->scode = failure;
    return DISP_E_EXCEPTION;
}

// The named arguments come first in the array, and the positional ones follow from last to first.
const VARIANT* Invocation::Find(UINT position) const {
    const auto& [arguments, names, count, namedCount] = parameters;
    if (!arguments || namedCount > count || (namedCount > 0 && !names)) return nullptr;

    const DISPID wanted = IsPut() ? DISPID_PROPERTYPUT : position;
    for (UINT i = 0; i < namedCount; ++i) {
        if (names[i] == wanted) return &arguments[i];
    }
    // The value of a put is always passed by name.
    return !IsPut() && position < count - namedCount ? &arguments[count - 1 - position] : nullptr;
}

HRESULT Invocation::Copy(UINT position, Variant& value) const {
    const VARIANT* argument = Find(position);
    if (!argument) return position < parameters.cArgs ? DISP_E_PARAMNOTFOUND : DISP_E_BADPARAMCOUNT;
    if (argument->vt & VT_BYREF && !argument->byref) return Blame(position, E_POINTER);
    return Blame(position, VariantCopyInd(value.Address(), const_cast<VARIANT*>(argument)));
}

HRESULT Invocation::Coerce(UINT position, VARTYPE type, Variant& value) const {
    RETURN_IF_FAILED(Copy(position, value));
    const HRESULT code = VariantChangeTypeEx(value.Address(), value.Address(), locale, 0, type);
    if (SUCCEEDED(code) || code == DISP_E_OVERFLOW || code == E_OUTOFMEMORY) return Blame(position, code);
    return Blame(position, DISP_E_TYPEMISMATCH);  // coercing an object passes on that object's own failures
}

// Tells the caller which argument a failure is about.
HRESULT Invocation::Blame(UINT position, HRESULT code) const {
    if (FAILED(code) && badArgument) *badArgument = Find(position) - parameters.rgvarg;
    return code;
}

}  // namespace folvane
