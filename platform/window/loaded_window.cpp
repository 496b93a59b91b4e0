#include "platform/window/loaded_window.h"

#include <algorithm>

#include "platform/com/status.h"
#include "platform/window/screen.h"

namespace folvane {
namespace {

DWORD FrameStyle(const Block& block) {
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    style |= block.border == Border::FixedDialog ? DS_MODALFRAME : WS_THICKFRAME;
    if (block.maximiseButton.value_or(true)) style |= WS_MAXIMIZEBOX;
    if (block.minimiseButton.value_or(true)) style |= WS_MINIMIZEBOX;
    return style;
}

// The layout gives the client area; the frame and the title bar lie outside it.
void PlaceFrame(HWND frame, const Block& block) {
    RECT area = Screen().FromTwips(block.clientArea.value_or(Box<int32_t>{}));
    AdjustWindowRectEx(&area, GetWindowLongW(frame, GWL_STYLE), FALSE, GetWindowLongW(frame, GWL_EXSTYLE));
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (block.startPosition == StartPosition::CentreOfScreen) {
        area.left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        area.top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    MoveWindow(frame, area.left, area.top, width, height, FALSE);
}

}  // namespace

LoadedWindow::~LoadedWindow() {
    // Destroying a window sends it messages, which must no longer find this object.
    if (frame_) SetWindowLongPtrW(Frame(), DWLP_USER, 0);
}

HRESULT LoadedWindow::Build(const Layout& layout) {
    if (layout.root.type != ControlType::Window) return kDamagedRecord;
    RETURN_IF_FAILED(CreateFrame(layout.root));

    // Windows takes the order in which controls are created for the tab order.
    auto blocks = layout.controls;
    std::ranges::sort(blocks, {}, &Block::tabIndex);
    for (const Block& block : blocks) {
        RETURN_IF_FAILED(controls_.Append()->Create(Frame(), block));
    }

    SetWindowLongPtrW(Frame(), DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    return S_OK;
}

// The frame is of the system's dialog class, which needs no registering, gives the focus to the first
// control, and brings it back to the same one whenever the window is activated again.
HRESULT LoadedWindow::CreateFrame(const Block& block) {
    Bstr caption;
    RETURN_IF_FAILED(caption.Decode(block.caption.value_or(""), kStoredCodePage));

    // The task bar passes over an owned window. An owner of our own leaves the host's windows out of it.
    if (!block.taskBarButton.value_or(true)) {
        owner_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, L"Static", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr,
                                     nullptr, nullptr, nullptr));
        if (!owner_) return LastWindowsError();
    }

    struct alignas(DWORD) {
        DLGTEMPLATE header;
        WORD noMenu, systemClass, noTitle;
    } empty{};
    empty.header.style = FrameStyle(block);
    frame_.reset(CreateDialogIndirectParamW(nullptr, &empty.header, owner_.get(), Procedure, 0));
    if (!frame_) return LastWindowsError();

    SetWindowTextW(Frame(), caption.Get());
    PlaceFrame(Frame(), block);
    return S_OK;
}

const Control* LoadedWindow::FindControl(HWND window) const {
    const auto found = std::ranges::find(controls_, window, &Control::window);
    return found == controls_.end() ? nullptr : found;
}

// Once the listener has been told of anything, this object may be gone.
bool LoadedWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (const Control* control = FindControl(reinterpret_cast<HWND>(lParam))) {
            if (HIWORD(wParam) == BN_CLICKED) listener_.Clicked(control->name);
        }
        return true;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const Control* control = FindControl(item.hwndItem))
            control->container.Draw(item.hDC, item.rcItem);
        return true;
    }
    case WM_CLOSE: listener_.Closed(); return true;
    case WM_NCDESTROY:  // someone else has destroyed the window
        SetWindowLongPtrW(frame_.release(), DWLP_USER, 0);
        listener_.Closed();
        return false;
    default: return false;
    }
}

INT_PTR CALLBACK LoadedWindow::Procedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const self = reinterpret_cast<LoadedWindow*>(GetWindowLongPtrW(frame, DWLP_USER));
    return self && self->Handle(message, wParam, lParam);
}

}  // namespace folvane
