#pragma once

#include "interfaces/connect.h"
#include "platform/com/object.h"
#include "platform/window/form.h"
#include "window/identifiers.h"

namespace folvane {

// The window's own interface, private to the DLL: the platform's members, then the window's fields.
struct _frmAddIn : WindowMembers {
    STDMETHOD(get_VBInstance)(HostRoot** root) = 0;
    STDMETHOD(putref_VBInstance)(HostRoot* root) = 0;
    STDMETHOD(get_Connect)(_Connect** connect) = 0;
    STDMETHOD(putref_Connect)(_Connect* connect) = 0;
};

}  // namespace folvane

DECLARE_IID(folvane::_frmAddIn, "{6A07E4FC-B2EF-47E0-9092-75E6F4699EE5}"_guid)

namespace folvane {

// The add-in's window. An instance costs next to nothing until it is shown.
class frmAddIn final : public ComObject<_frmAddIn> {
public:
    static HRESULT Create(REFIID iid, void** result) { return MakeAs<frmAddIn>(iid, result); }
    frmAddIn();

    STDMETHODIMP ShowModeless(VARIANT, VARIANT) override { return form_.Show(); }
    STDMETHODIMP HideWindow() override { return form_.Hide(); }
    STDMETHODIMP UnloadWindow() override { return form_.Unload(); }

    STDMETHODIMP get_VBInstance(HostRoot** root) override { return HandOut(VBInstance, root); }
    STDMETHODIMP putref_VBInstance(HostRoot* root) override { return Keep(VBInstance, root); }
    STDMETHODIMP get_Connect(_Connect** connect) override { return HandOut(Connect, connect); }
    STDMETHODIMP putref_Connect(_Connect* connect) override { return Keep(Connect, connect); }

private:
    IUnknown* FindInterface(REFIID iid) override;

    HRESULT OnOKClick();
    HRESULT OnCancelClick();
    static const EventBinding kEventBindings[4];

    ModuleLock lock_;
    ComPtr<HostRoot> VBInstance;
    ComPtr<_Connect> Connect;
    Form form_;
};

}  // namespace folvane
