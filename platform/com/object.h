// IUnknown, written once.
#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

#include "platform/com/owners.h"

namespace folvane {

// An object that answers for the listed interfaces and for IUnknown, and for IDispatch if the first is dual.
template <class First, class... Others>
class ComObject : public First, public Others..., public HeapObject {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = ComPtr<IUnknown>(FindInterface(iid)).Detach();
        return *result ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

    // The interface, not yet counted, or null.
    virtual IUnknown* FindInterface(REFIID iid) {
        const bool dispatch = std::is_base_of_v<IDispatch, First> && iid == __uuidof(IDispatch);
        if (iid == __uuidof(First) || iid == __uuidof(IUnknown) || dispatch) return static_cast<First*>(this);
        IUnknown* found = nullptr;
        ((found = iid == __uuidof(Others) ? static_cast<Others*>(this) : found), ...);
        return found;
    }

private:
    std::atomic<ULONG> references_ = 0;
};

// A new object, or an empty reference when memory is exhausted.
template <class Object, class... Arguments>
ComPtr<Object> Make(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

// Creates an object and hands it out through the interface asked for.
template <class Object, class... Arguments>
HRESULT MakeAs(REFIID iid, void** result, Arguments&&... arguments) {
    const ComPtr<Object> object = Make<Object>(std::forward<Arguments>(arguments)...);
    return object ? object->QueryInterface(iid, result) : E_OUTOFMEMORY;
}

// QueryInterface through a pointer that may be null, which is a failure.
template <class Interface>
HRESULT Query(IUnknown* object, ComPtr<Interface>& result) {
    return object ? object->QueryInterface(IID_PPV_ARGS(&result)) : E_POINTER;
}

// The get of a field that holds a reference.
template <class Interface>
HRESULT HandOut(const ComPtr<Interface>& field, Interface** result) {
    return result ? field.CopyTo(result) : E_POINTER;
}

// Its put by reference: counts the new object, stores it, and only then releases the old one.
template <class Interface>
HRESULT Keep(ComPtr<Interface>& field, Interface* object) {
    field = ComPtr<Interface>(object);
    return S_OK;
}

}  // namespace folvane
