#include "platform/window/control.h"

#include "platform/com/status.h"
#include "platform/window/screen.h"

namespace folvane {
namespace {

// The host's message loop does not call IsDialogMessage for us, so each control sees to the dialog keys.
LRESULT CALLBACK DialogKeysProcedure(HWND control, UINT message, WPARAM key, LPARAM detail) {
    if (message == WM_KEYDOWN && key == VK_TAB) {
        const HWND frame = GetParent(control);
        SendMessageW(frame, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return SendMessageW(frame, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
    }
    if (message == WM_KEYDOWN && key == VK_RETURN) return SendMessageW(control, BM_CLICK, 0, 0);

    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
    return CallWindowProcW(original, control, message, key, detail);
}

}  // namespace

// Controls are of the system's classes: a class of our own would outlive the DLL.
HRESULT Control::Create(HWND parent, const Block& block) {
    const bool button = block.type == ControlType::CommandButton;
    if (!button && block.type != ControlType::OleContainer) return kDamagedRecord;

    Bstr caption;
    RETURN_IF_FAILED(caption.Decode(block.caption.value_or(""), kStoredCodePage));
    const RECT area = Screen().FromTwips(block.bounds.value_or(Box<int16_t>{}));
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (button ? BS_PUSHBUTTON : SS_OWNERDRAW);
    window =
        CreateWindowExW(0, button ? L"Button" : L"Static", caption.Get(), style, area.left, area.top,
                        area.right - area.left, area.bottom - area.top, parent, nullptr, nullptr, nullptr);
    if (!window) return LastWindowsError();
    name = block.name;

    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DialogKeysProcedure));

    if (block.objectData) IgnoreFailure(container.Load(*block.objectData));  // the buttons work without it
    return S_OK;
}

}  // namespace folvane
