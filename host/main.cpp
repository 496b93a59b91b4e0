// The stand-in host as a program: one plain window with an "Add-Ins" menu. It connects every add-in that
// the registry lists, and disconnects them when it is closed.
#include <cstdio>
#include <stdexcept>

#include "host/apartment.h"
#include "host/host.h"
#include "interfaces/designer.h"

namespace host {
namespace {

constexpr wchar_t kAddInsKey[] = L"Software\\Microsoft\\Visual Basic\\6.0\\Addins";
constexpr LONG kConnectMode = 0, kRemoveMode = 0;

void Check(HRESULT code, const char* step, const std::wstring& progId) {
    if (SUCCEEDED(code)) return;
    char text[400];
    std::snprintf(text, sizeof text, "cannot %s %ls (0x%08lX)", step, progId.c_str(), code);
    throw std::runtime_error(text);
}

std::vector<std::wstring> ListedAddIns() {
    std::vector<std::wstring> progIds;
    HKEY opened = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, kAddInsKey, 0, KEY_READ, &opened);
    const folvane::Unique<HKEY, RegCloseKey> key(opened);
    wchar_t name[256];
    while (key && RegEnumKeyW(key.get(), progIds.size(), name, std::size(name)) == ERROR_SUCCESS) {
        progIds.push_back(name);
    }
    if (progIds.empty()) throw std::runtime_error("the registry lists no add-in");
    return progIds;
}

// Connected for as long as it lives. It keeps only the designer's interface, as a host may.
class ConnectedAddIn {
public:
    ConnectedAddIn(Host& host, const std::wstring& progId) {
        CLSID classId;
        Check(CLSIDFromProgID(progId.c_str(), &classId), "find the class of", progId);
        Check(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&designer_)), "create",
              progId);
        Check(designer_->OnConnection(host.Application(), kConnectMode, nullptr, &custom_), "connect",
              progId);
        designer_->Event3(&custom_);  // start-up is complete
    }
    ConnectedAddIn(const ConnectedAddIn&) = delete;
    ~ConnectedAddIn() {
        designer_->Event4(&custom_);  // shutting down begins
        designer_->OnDisconnection(kRemoveMode, &custom_);
    }

private:
    ComPtr<DesignerEvents> designer_;
    SAFEARRAY* custom_ = nullptr;
};

// An entry's command is its index.
void FillMenu(HMENU menu, const Host& host) {
    while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
    for (size_t i = 0; i < host.bars.entries.size(); ++i) {
        const Entry& entry = host.bars.entries[i];
        if (entry.onBar) AppendMenuW(menu, MF_STRING, i, entry.caption.c_str());
    }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto host = reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_INITMENU: FillMenu(GetSubMenu(GetMenu(window), 0), *host); return 0;
    case WM_COMMAND: host->Choose(host->bars.entries.at(LOWORD(wParam))); return 0;
    case WM_CLOSE: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

folvane::Unique<HWND, DestroyWindow> OpenWindow(Host& host) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    windowClass.lpszClassName = L"StandInHost";
    RegisterClassW(&windowClass);

    const HMENU menu = CreateMenu();  // the window comes to own it
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"Add-Ins");
    const int width = 640, height = 420;
    const HWND window = CreateWindowW(windowClass.lpszClassName, host.text.c_str(), WS_OVERLAPPEDWINDOW,
                                      (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr,
                                      menu, nullptr, nullptr);
    if (!window) throw std::runtime_error("cannot open a window");
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&host));
    ShowWindow(window, SW_SHOW);
    return folvane::Unique<HWND, DestroyWindow>(window);
}

void Run() {
    Host host;
    const auto window = OpenWindow(host);
    std::deque<ConnectedAddIn> addIns;
    for (const std::wstring& progId : ListedAddIns()) addIns.emplace_back(host, progId);

    // No IsDialogMessage: an add-in's windows must get by without.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace
}  // namespace host

int main() try {
    const host::Apartment apartment;
    host::Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "host: %s\n", error.what());
    return 1;
}
