#include "window/frm_add_in.h"

#include "platform/com/variant.h"
#include "platform/services/message.h"

namespace folvane {
namespace {

constexpr wchar_t OKMessagePrefix[] = L"外接程序操作作用于: ";

}  // namespace

constinit const EventBinding frmAddIn::kEventBindings[] = {
    {kWindowName, kWindowClass},
    {CancelButton, kCommandButtonClass, Bind<frmAddIn, &frmAddIn::OnCancelClick>},
    {OKButton, kCommandButtonClass, Bind<frmAddIn, &frmAddIn::OnOKClick>},
    {OLE1, kOleContainerClass},
};

frmAddIn::frmAddIn() : form_(*this, kWindowLayoutId, kEventBindings) {}

IUnknown* frmAddIn::FindInterface(REFIID iid) {
    return iid == IID_frmAddInWindow ? this : ComObject::FindInterface(iid);
}

// Both handlers pass their failures on.

HRESULT frmAddIn::OnOKClick() {
    Bstr hostText, message;
    RETURN_IF_FAILED(Call(VBInstance, &HostRoot::HostText, hostText.Address()).Code());
    RETURN_IF_FAILED(message.Assign({OKMessagePrefix, hostText.View()}));
    const Variant prompt(std::move(message));
    return ShowMessage(form_.Frame(), prompt.Get(), MB_OK, MissingArgument, MissingArgument, MissingArgument);
}

HRESULT frmAddIn::OnCancelClick() {
    return Call(Connect, &_Connect::Hide).Code();
}

}  // namespace folvane
