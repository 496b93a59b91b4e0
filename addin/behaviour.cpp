// What the add-in does: Connect's three methods and three handlers, each under its own failure policy.
#include "addin/connect.h"
#include "addin/display_setting.h"
#include "addin/menu_entry.h"
#include "platform/services/message.h"
#include "resources/product.h"

namespace folvane {
namespace {

constexpr LONG ConnectModeRestore = 0;
constexpr LONG ConnectModeShowNow = 2;
constexpr wchar_t MenuCaption[] = L"" PRODUCT_NAME;

HRESULT ShowFailure(const Status& failure) {
    Bstr description;
    RETURN_IF_FAILED(LastErrorDescription(failure, description));
    const Variant prompt(std::move(description));
    return ShowMessage(GetActiveWindow(), prompt.Get(), MB_OK, MissingArgument, MissingArgument,
                       MissingArgument);
}

}  // namespace

STDMETHODIMP Connect::Show() {
    const auto self = Self();
    if (!UseAddInForm()) AddInForm = NewAddInForm();
    IgnoreFailure(Call(UseAddInForm(), &_frmAddIn::putref_VBInstance, ComPtr(VBInstance).Get()));
    IgnoreFailure(Call(UseAddInForm(), &_frmAddIn::putref_Connect, self.Get()));
    FormDisplayed = VARIANT_TRUE;
    IgnoreFailure(Call(UseAddInForm(), &_frmAddIn::ShowModeless, MissingArgument, MissingArgument));
    return S_OK;
}

STDMETHODIMP Connect::Hide() {
    FormDisplayed = VARIANT_FALSE;
    IgnoreFailure(Call(UseAddInForm(), &_frmAddIn::HideWindow));
    return S_OK;
}

// On any failure the result is nothing, and the status is still success.
STDMETHODIMP Connect::AddToAddInCommandBar(BSTR* sCaption, MenuEntryControl** entry) {
    if (entry) *entry = nullptr;
    if (!sCaption || !entry) return E_POINTER;
    ComPtr<MenuEntryControl> added;
    return Failed(AddMenuEntry(VBInstance, sCaption, added)) ? S_OK : HandOut(added, entry);
}

HRESULT Connect::MenuHandler_Click(IDispatch*, VARIANT_BOOL*, VARIANT_BOOL*) {
    return Self()->Show();
}

// A failure is shown to the user, not reported to the host, and nothing done before it is undone.
HRESULT Connect::AddinInstance_OnConnection(IDispatch* Application, LONG ConnectMode, IDispatch*,
                                            SAFEARRAY**) {
    const Status status = Attach(Application, ConnectMode);
    return Failed(status) ? ShowFailure(status) : S_OK;
}

Status Connect::Attach(IDispatch* Application, LONG ConnectMode) {
    ComPtr<HostRoot> root;
    RETURN_IF_FAILED(Query(Application, root));
    VBInstance = root;

    if (ConnectMode == ConnectModeShowNow) {
        RETURN_IF_FAILED(Self()->Show());
    } else {
        RETURN_IF_FAILED(AttachToMenu());
    }

    if (ConnectMode == ConnectModeRestore) {
        bool displayed = false;
        RETURN_IF_FAILED(ReadDisplayOnConnect(displayed));
        if (displayed) RETURN_IF_FAILED(Self()->Show());
    }
    return S_OK;
}

Status Connect::AttachToMenu() {
    {
        Bstr caption;
        ComPtr<MenuEntryControl> entry;
        RETURN_IF_FAILED(caption.Assign({MenuCaption}));
        RETURN_IF_FAILED(Self()->AddToAddInCommandBar(caption.Address(), &entry));
        AddInMenuItem = entry;
    }

    // The entry may be empty. What to make of that is up to the host.
    ComPtr<EventProvider> events;
    ComPtr<ControlEventSource> source;
    RETURN_IF_FAILED(Call(VBInstance, &HostRoot::HostEvents, &events));
    RETURN_IF_FAILED(Call(events, &EventProvider::ControlEventsFor, ComPtr(AddInMenuItem).Get(), &source));
    return Status::Published(Self()->putref_MenuHandler(source.Get()));
}

HRESULT Connect::AddinInstance_OnDisconnection(LONG, SAFEARRAY**) {
    IgnoreFailure(Call(AddInMenuItem, &MenuEntryControl::RemoveEntry, MissingArgument));
    IgnoreFailure(WriteDisplayOnConnect(FormDisplayed != VARIANT_FALSE));
    FormDisplayed = VARIANT_FALSE;
    IgnoreFailure(Call(UseAddInForm(), &_frmAddIn::UnloadWindow));
    AddInForm.Reset();  // ends the cycle with the window's field Connect
    return S_OK;
}

}  // namespace folvane
