// Late-bound calls, with arguments that the test goes on owning.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/com/owners.h"

namespace test {

template <class Value>
VARIANT Argument(VARTYPE type, Value value) {
    VARIANT argument{};
    argument.vt = type;
    std::memcpy(&argument.byref, &value, sizeof value);
    return argument;
}

inline folvane::Unique<BSTR, SysFreeString> Text(const wchar_t* text) {
    return folvane::Unique<BSTR, SysFreeString>(SysAllocString(text));
}

struct Reply {
    ~Reply() { VariantClear(&value); }

    VARIANT value{};
    EXCEPINFO exception{};
    UINT badArgument = 99;
};

// The arguments are given from first to last. A put's value is named, as it must be, unless `names` says
// otherwise.
inline HRESULT Invoke(IDispatch* object, DISPID id, WORD kind, std::vector<VARIANT> arguments = {},
                      Reply* reply = nullptr, std::optional<std::vector<DISPID>> names = std::nullopt) {
    const bool put = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF) && !arguments.empty();
    if (!names) names.emplace(put ? 1 : 0, DISPID_PROPERTYPUT);
    std::ranges::reverse(arguments);
    DISPPARAMS parameters{arguments.data(), names->data(), arguments.size(), names->size()};
    return object->Invoke(id, IID_NULL, 0x409, kind, &parameters, reply ? &reply->value : nullptr,
                          reply ? &reply->exception : nullptr, reply ? &reply->badArgument : nullptr);
}

}  // namespace test
