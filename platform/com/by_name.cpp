#include "platform/com/by_name.h"

namespace folvane {

HRESULT CallByName(IDispatch* object, const wchar_t* member, const Variant* argument, Variant& result) {
    if (!object) return E_POINTER;

    LPOLESTR name = const_cast<LPOLESTR>(member);
    DISPID id = DISPID_UNKNOWN;
    RETURN_IF_FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id));

    // The callee only borrows a by-value argument.
    DISPPARAMS parameters{};
    if (argument) parameters = {const_cast<VARIANT*>(&argument->Get()), nullptr, 1, 0};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                          &parameters, result.Address(), nullptr, nullptr);
}

}  // namespace folvane
