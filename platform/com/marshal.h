// Makes a dispatch table's entry out of an operation of a dual interface, by the types of its parameters.
#pragma once

#include "platform/com/invocation.h"

namespace folvane {
namespace marshal {

// A parameter that the client passes, held in `Holder` for the length of the call.
template <class Holder>
struct Input {
    static constexpr UINT kArguments = 1;
    HRESULT Before(const Invocation& call, UINT position) { return call.Read(position, value); }
    void After(const Invocation&) {}
    Holder value{};
};

// The last parameter of an operation that has a result.
template <class Holder>
struct Result {
    static constexpr UINT kArguments = 0;
    HRESULT Before(const Invocation&, UINT) { return S_OK; }
    void After(const Invocation& call) { call.Return(value); }
    Holder value{};
};

template <class Type>
struct Parameter;

template <>
struct Parameter<VARIANT_BOOL> : Input<VARIANT_BOOL> {
    VARIANT_BOOL Pass() { return value; }
};

// A text passed by reference stays the caller's own. Of anything else a copy is passed, and none comes back.
template <>
struct Parameter<BSTR*> : Input<Bstr> {
    HRESULT Before(const Invocation& call, UINT position) {
        reference = call.Peek<BSTR*>(position, VT_BYREF | VT_BSTR);
        return reference ? S_OK : Input::Before(call, position);
    }
    BSTR* Pass() { return reference ? reference : value.Address(); }
    BSTR* reference = nullptr;
};

template <class Interface>
struct Parameter<Interface*> : Input<ComPtr<Interface>> {
    Interface* Pass() { return this->value.Get(); }
};

template <>
struct Parameter<VARIANT_BOOL*> : Result<VARIANT_BOOL> {
    VARIANT_BOOL* Pass() { return &value; }
};

template <class Interface>
struct Parameter<Interface**> : Result<ComPtr<Interface>> {
    Interface** Pass() { return this->value.GetAddressOf(); }
};

// Every argument is read before the operation runs, so a malformed call changes nothing.
template <class Dual, class... Types>
HRESULT Invoke(IDispatch& object, HRESULT (STDMETHODCALLTYPE Dual::*operation)(Types...),
               const Invocation& call) {
    const auto run = [&](Parameter<Types>... parameters) {
        HRESULT code = call.ExpectArguments((0 + ... + parameters.kArguments));
        [[maybe_unused]] UINT position = 0;
        ((code = FAILED(code) ? code : parameters.Before(call, position++)), ...);
        RETURN_IF_FAILED(code);

        code = (static_cast<Dual&>(object).*operation)(parameters.Pass()...);
        if (FAILED(code)) return call.Raise(code);
        if (call.result && !call.IsPut()) VariantInit(call.result);
        (parameters.After(call), ...);
        return S_OK;
    };
    return run(Parameter<Types>{}...);
}

}  // namespace marshal

template <auto Operation>
HRESULT Marshal(IDispatch& object, const Invocation& call) {
    return marshal::Invoke(object, Operation, call);
}

}  // namespace folvane
