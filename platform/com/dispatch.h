// IDispatch, written once and driven by a table. It does not lean on the type library, which may not be
// registered and names types from libraries that may not be there.
#pragma once

#include <span>

#include "interfaces/member.h"
#include "platform/com/invocation.h"
#include "platform/com/object.h"

namespace folvane {

struct DispatchEntry {
    MemberName member;
    WORD kind;  // DISPATCH_METHOD, DISPATCH_PROPERTYGET and so on
    HRESULT (*invoke)(IDispatch& object, const Invocation& call);
};

using DispatchTable = std::span<const DispatchEntry>;

HRESULT LookUpNames(DispatchTable table, std::span<const LPOLESTR> names, DISPID* ids);

// An object whose dual interface is dispatched by a table.
template <class Dual, class... Others>
class DispatchObject : public ComObject<Dual, Others...> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = TypeInfo() ? 1 : 0;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
        if (!result) return E_POINTER;
        *result = index == 0 ? TypeInfo().Detach() : nullptr;
        return *result ? S_OK : DISP_E_BADINDEX;
    }

    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (!names || !ids) return E_POINTER;
        if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        return LookUpNames(table_, {names, count}, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD kind, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        if (!parameters) return E_POINTER;
        if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        for (const DispatchEntry& entry : table_) {
            if (entry.member.id != id || !(entry.kind & kind)) continue;
            return entry.invoke(static_cast<Dual&>(*this),
                                {entry.kind, locale, *parameters, result, exception, badArgument});
        }
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    explicit DispatchObject(DispatchTable table) : table_(table) {}

    // The interface's description, if there is one to offer.
    virtual ComPtr<ITypeInfo> TypeInfo() { return nullptr; }

    const DispatchTable table_;
};

}  // namespace folvane
