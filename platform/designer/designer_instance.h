#pragma once

#include "interfaces/designer.h"
#include "platform/com/owners.h"

namespace folvane {

// The add-in designer's object inside an add-in: the host talks to it, and it raises what it is told to
// its sink. It shares the identity and the count of the object around it, since it is often the only
// reference that the host keeps.
class DesignerInstance final : public DesignerEvents {
public:
    explicit DesignerInstance(IUnknown& outer) : outer_(outer) {}

    // Makes the instance from its stored data. It must not be handed out before this has succeeded.
    HRESULT Load(REFGUID layoutId, DesignerEvents& sink);

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        return outer_.QueryInterface(iid, result);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return outer_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return outer_.Release(); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return sink_->GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override {
        return sink_->GetTypeInfo(index, locale, result);
    }
    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) override {
        return sink_->GetIDsOfNames(reserved, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD kind, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        return sink_->Invoke(id, reserved, locale, kind, parameters, result, exception, badArgument);
    }

    STDMETHODIMP OnConnection(IDispatch* application, LONG mode, IDispatch* addIn,
                              SAFEARRAY** custom) override {
        return sink_->OnConnection(application, mode, addIn, custom);
    }
    STDMETHODIMP OnDisconnection(LONG mode, SAFEARRAY** custom) override {
        return sink_->OnDisconnection(mode, custom);
    }
    STDMETHODIMP Event2(SAFEARRAY** custom) override { return sink_->Event2(custom); }
    STDMETHODIMP Event3(SAFEARRAY** custom) override { return sink_->Event3(custom); }
    STDMETHODIMP Event4(SAFEARRAY** custom) override { return sink_->Event4(custom); }
    STDMETHODIMP Event5(SAFEARRAY** custom) override { return sink_->Event5(custom); }
    STDMETHODIMP Event6(SAFEARRAY** custom) override { return sink_->Event6(custom); }
    STDMETHODIMP Event7(SAFEARRAY** custom) override { return sink_->Event7(custom); }
    STDMETHODIMP Event8(SAFEARRAY** custom) override { return sink_->Event8(custom); }
    STDMETHODIMP Event9(SAFEARRAY** custom) override { return sink_->Event9(custom); }
    STDMETHODIMP Event10(SAFEARRAY** custom) override { return sink_->Event10(custom); }
    STDMETHODIMP Event11(SAFEARRAY** custom) override { return sink_->Event11(custom); }
    STDMETHODIMP Event12(SAFEARRAY** custom) override { return sink_->Event12(custom); }
    STDMETHODIMP Event13(SAFEARRAY** custom) override { return sink_->Event13(custom); }

private:
    IUnknown& outer_;
    ComPtr<DesignerEvents> sink_;
};

}  // namespace folvane
