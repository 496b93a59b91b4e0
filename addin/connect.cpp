#include "addin/connect.h"

#include "addin/identifiers.h"
#include "platform/com/marshal.h"
#include "platform/server/type_library.h"

namespace folvane {
namespace {

constexpr DispatchEntry kMembers[] = {
    {_Connect::kFormDisplayed, DISPATCH_PROPERTYGET, Marshal<&_Connect::get_FormDisplayed>},
    {_Connect::kFormDisplayed, DISPATCH_PROPERTYPUT, Marshal<&_Connect::put_FormDisplayed>},
    {_Connect::kVBInstance, DISPATCH_PROPERTYGET, Marshal<&_Connect::get_VBInstance>},
    {_Connect::kVBInstance, DISPATCH_PROPERTYPUTREF, Marshal<&_Connect::putref_VBInstance>},
    {_Connect::kMenuHandler, DISPATCH_PROPERTYGET, Marshal<&_Connect::get_MenuHandler>},
    {_Connect::kMenuHandler, DISPATCH_PROPERTYPUTREF, Marshal<&_Connect::putref_MenuHandler>},
    {_Connect::kHide, DISPATCH_METHOD, Marshal<&_Connect::Hide>},
    {_Connect::kShow, DISPATCH_METHOD, Marshal<&_Connect::Show>},
    {_Connect::kAddToAddInCommandBar, DISPATCH_METHOD, Marshal<&_Connect::AddToAddInCommandBar>},
};

}  // namespace

HRESULT Connect::Create(REFIID iid, void** result) {
    const ComPtr<Connect> object = Make<Connect>();
    if (!object || !object->designerSink_.Get()) return E_OUTOFMEMORY;
    RETURN_IF_FAILED(object->AddinInstance.Load(kDesignerLayoutId, *object->designerSink_.Get()));
    return object->QueryInterface(iid, result);
}

Connect::Connect()
    : DispatchObject(kMembers),
      designerSink_(Make<DesignerSink<Connect>>(*this, &Connect::AddinInstance_OnConnection,
                                                &Connect::AddinInstance_OnDisconnection)) {}

// The sink goes first, so that no Click can find the object half destroyed. The fields go in the order of
// their declaration, which is the reverse of what C++ would do.
Connect::~Connect() {
    clickConnection_.reset();
    VBInstance.Reset();
    AddInMenuItem.Reset();
    AddInForm.Reset();
    MenuHandler.Reset();
}

IUnknown* Connect::FindInterface(REFIID iid) {
    return iid == __uuidof(DesignerEvents) ? &AddinInstance : DispatchObject::FindInterface(iid);
}

ComPtr<ITypeInfo> Connect::TypeInfo() {
    return RegisteredTypeInfo(__uuidof(_Connect));
}

STDMETHODIMP Connect::get_FormDisplayed(VARIANT_BOOL* value) {
    if (!value) return E_POINTER;
    *value = FormDisplayed;
    return S_OK;
}

STDMETHODIMP Connect::put_FormDisplayed(VARIANT_BOOL value) {
    FormDisplayed = value;
    return S_OK;
}

// Any call that a put makes, even AddRef or Release, may come back with another put. So the field is the
// latest put's to write, and the sink is the outermost put's to move: a source that takes one sink could
// not take an inner put's while the outer one is still attaching or detaching its own.
STDMETHODIMP Connect::putref_MenuHandler(ControlEventSource* source) {
    const auto alive = Self();
    const ULONG put = ++latestPut_;
    const bool outermost = !std::exchange(movingSink_, true);
    if (outermost) clickConnection_.reset();
    StoreMenuHandler(put, source);
    return outermost ? FinishMovingSink().Publish() : S_OK;
}

void Connect::StoreMenuHandler(ULONG put, ComPtr<ControlEventSource> source) {
    if (put == latestPut_) MenuHandler.Swap(source);
}

// Follows the field until the sink is on what it holds. A source that refuses the sink leaves the field.
Status Connect::FinishMovingSink() {
    Status status = S_OK;
    ComPtr<ControlEventSource> source;
    while (source.Get() != MenuHandler.Get()) {
        clickConnection_.reset();
        const ULONG put = latestPut_;
        source = MenuHandler;
        status = source ? AttachClickSink(source.Get()) : S_OK;
        if (Failed(status)) {
            StoreMenuHandler(put, nullptr);
            source.Reset();
        }
    }
    movingSink_ = false;  // before `source` is released, since a put from there has to move the sink itself
    return status;
}

Status Connect::AttachClickSink(ControlEventSource* source) {
    std::unique_ptr<ClickConnection> connection(
        new ClickConnection(Make<ClickSink<Connect>>(*this, &Connect::MenuHandler_Click)));
    if (!connection) return E_OUTOFMEMORY;
    RETURN_IF_FAILED(connection->Attach(source, __uuidof(ControlEvents)));
    clickConnection_ = std::move(connection);
    return S_OK;
}

ComPtr<_frmAddIn> Connect::UseAddInForm() {
    if (!AddInForm) AddInForm = NewAddInForm();
    return AddInForm;
}

ComPtr<_frmAddIn> Connect::NewAddInForm() {
    ComPtr<_frmAddIn> form;
    IgnoreFailure(CreateObject(CLSID_frmAddIn, IID_PPV_ARGS(&form)));
    return form;
}

}  // namespace folvane
