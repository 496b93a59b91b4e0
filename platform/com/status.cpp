#include "platform/com/status.h"

#include <iterator>

#include "platform/com/object.h"

namespace folvane {

Status Status::OfCall(HRESULT code, IUnknown& callee, REFIID calledInterface) {
    // The error object comes first: even asking the callee whether it is its own could replace it.
    Status status = Published(code);
    if (!status.description_) return status;

    ComPtr<ISupportErrorInfo> support;
    const bool own = SUCCEEDED(Query(&callee, support)) && support &&
                     support->InterfaceSupportsErrorInfo(calledInterface) == S_OK;
    if (!own) status.description_.reset();
    return status;
}

HRESULT Status::Publish() const {
    if (SUCCEEDED(code_)) return code_;
    ComPtr<ICreateErrorInfo> draft;
    ComPtr<IErrorInfo> error;
    if (description_ && SUCCEEDED(CreateErrorInfo(&draft)) &&
        SUCCEEDED(draft->SetDescription(description_->Get()))) {
        IgnoreFailure(Query(draft.Get(), error));
    }
    SetErrorInfo(0, error.Get());
    return code_;
}

Status Status::Published(HRESULT code) {
    Status status(code);
    ComPtr<IErrorInfo> error;
    Bstr description;
    if (FAILED(code) && GetErrorInfo(0, &error) == S_OK &&
        SUCCEEDED(error->GetDescription(description.Address()))) {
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
