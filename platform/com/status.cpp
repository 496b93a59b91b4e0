#include "platform/com/status.h"

#include <iterator>

#include "platform/com/object.h"

namespace folvane {

Status Status::OfCall(HRESULT code, IUnknown& callee, REFIID calledInterface) {
    Status status(code);
    if (SUCCEEDED(code)) return status;

    // The error object comes first: even asking the callee whether it is its own could replace it.
    ComPtr<IErrorInfo> error;
    ComPtr<ISupportErrorInfo> support;
    Bstr description;
    if (GetErrorInfo(0, &error) == S_OK && SUCCEEDED(error->GetDescription(description.Address())) &&
        SUCCEEDED(Query(&callee, support)) && support &&
        support->InterfaceSupportsErrorInfo(calledInterface) == S_OK) {
        status.description_ = std::move(description);
    }
    return status;
}

HRESULT LastWindowsError() {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

HRESULT LastErrorDescription(const Status& failure, Bstr& description) {
    if (const auto& own = failure.OwnDescription()) return description.Assign({own->View()});

    wchar_t text[512];
    size_t length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                   failure.Code(), 0, text, std::size(text), nullptr);
    while (length > 0 && text[length - 1] <= L' ') --length;  // the system ends its texts with a new line
    if (length == 0) length = wsprintfW(text, L"0x%08X", failure.Code());
    return description.Assign({{text, length}});
}

}  // namespace folvane
