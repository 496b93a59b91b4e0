#include "platform/window/form.h"

#include "platform/com/status.h"

namespace folvane {

HRESULT Form::Show() {
    if (!window_) RETURN_IF_FAILED(Load());
    const HWND frame = Frame();
    ShowWindow(frame, SW_SHOW);
    // While its message box is open the window is disabled, and it is the box that needs the keyboard.
    SetForegroundWindow(IsWindowEnabled(frame) ? frame
                                               : GetLastActivePopup(GetAncestor(frame, GA_ROOTOWNER)));
    return S_OK;
}

HRESULT Form::Hide() {
    if (window_) ShowWindow(Frame(), SW_HIDE);
    return S_OK;
}

HRESULT Form::Unload() {
    // Not the last reference: a caller that may still call us has the DLL loaded through COM.
    // It is taken out first: should the host show the window again meanwhile, that one gets its own.
    const ModuleReference module = std::move(module_);
    window_.reset();
    return S_OK;
}

HRESULT Form::Load() {
    Layout layout;
    RETURN_IF_FAILED(ReadLayout(layoutId_, layout));
    if (layout.classId != kWindowClass.classId) return kDamagedRecord;

    std::unique_ptr<LoadedWindow> window(new LoadedWindow(*this));
    if (!window) return E_OUTOFMEMORY;
    RETURN_IF_FAILED(window->Build(layout));

    // CoUninitialize frees the DLL without asking, and a client may leave with the window still open.
    RETURN_IF_FAILED(ReferenceThisModule(module_));
    window_ = std::move(window);
    return S_OK;
}

void Form::Clicked(std::string_view button) {
    const ComPtr<WindowMembers> alive(&instance_);  // the host can disconnect under the handler
    for (const EventBinding& binding : bindings_) {
        if (binding.source != button || !binding.onClick) continue;
        // A message box that is destroyed along with its window has failed nobody.
        if (FAILED(binding.onClick(instance_)) && window_) MessageBeep(MB_ICONERROR);
    }
}

// The module's reference stays until Unload: it may be the last, and this is the module's own code.
void Form::Closed() {
    const ComPtr<WindowMembers> alive(&instance_);
    window_.reset();
}

}  // namespace folvane
