#pragma once

#include <memory>

#include "interfaces/connect.h"
#include "platform/com/dispatch.h"
#include "platform/designer/designer_instance.h"
#include "platform/events/click_sink.h"
#include "platform/events/designer_sink.h"
#include "platform/events/event_connection.h"
#include "window/frm_add_in.h"

namespace folvane {

// The object that the host creates to connect the add-in. It keeps all that the add-in has.
// connect.cpp has its life and its fields; behaviour.cpp has what it does.
class Connect final : public DispatchObject<_Connect> {
public:
    static HRESULT Create(REFIID iid, void** result);
    Connect();

    STDMETHODIMP get_FormDisplayed(VARIANT_BOOL* value) override;
    STDMETHODIMP put_FormDisplayed(VARIANT_BOOL value) override;
    STDMETHODIMP get_VBInstance(HostRoot** root) override { return HandOut(VBInstance, root); }
    STDMETHODIMP put_VBInstance(HostRoot*) override { return E_NOTIMPL; }
    STDMETHODIMP putref_VBInstance(HostRoot* root) override { return Keep(VBInstance, root); }
    STDMETHODIMP get_MenuHandler(ControlEventSource** source) override {
        return HandOut(MenuHandler, source);
    }
    STDMETHODIMP put_MenuHandler(ControlEventSource*) override { return E_NOTIMPL; }
    STDMETHODIMP putref_MenuHandler(ControlEventSource* source) override;
    STDMETHODIMP Hide() override;
    STDMETHODIMP Show() override;
    STDMETHODIMP AddToAddInCommandBar(BSTR* sCaption, MenuEntryControl** entry) override;

private:
    using ClickConnection = EventConnection<ClickSink<Connect>>;

    ~Connect() override;
    IUnknown* FindInterface(REFIID iid) override;
    ComPtr<ITypeInfo> TypeInfo() override;

    HRESULT AddinInstance_OnConnection(IDispatch* Application, LONG ConnectMode, IDispatch* AddInInst,
                                       SAFEARRAY** custom);
    HRESULT AddinInstance_OnDisconnection(LONG RemoveMode, SAFEARRAY** custom);
    HRESULT MenuHandler_Click(IDispatch* CommandBarControl, VARIANT_BOOL* handled,
                              VARIANT_BOOL* CancelDefault);

    Status Attach(IDispatch* Application, LONG ConnectMode);
    Status AttachToMenu();
    void StoreMenuHandler(ULONG put, ComPtr<ControlEventSource> source);
    Status FinishMovingSink();
    Status AttachClickSink(ControlEventSource* source);

    // This object as a client sees it. Holding the result keeps it alive while the host's code runs.
    ComPtr<_Connect> Self() { return this; }

    // Every use of AddInForm's value: creates the instance while there is none. Empty if that fails.
    ComPtr<_frmAddIn> UseAddInForm();
    static ComPtr<_frmAddIn> NewAddInForm();

    ModuleLock lock_;

    VARIANT_BOOL FormDisplayed = VARIANT_FALSE;
    ComPtr<HostRoot> VBInstance;
    ComPtr<MenuEntryControl> AddInMenuItem;
    ComPtr<_frmAddIn> AddInForm;  // holds this object in turn once shown, until the disconnection
    ComPtr<ControlEventSource> MenuHandler;

    std::unique_ptr<ClickConnection> clickConnection_;
    ULONG latestPut_ = 0;      // the puts of MenuHandler are numbered as they begin
    bool movingSink_ = false;  // one of them is under way
    DesignerInstance AddinInstance{*this};
    OwnedSink<DesignerSink<Connect>> designerSink_;
};

}  // namespace folvane
