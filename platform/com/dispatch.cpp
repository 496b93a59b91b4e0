#include "platform/com/dispatch.h"

#include <algorithm>

namespace folvane {
namespace {

// Ordinal, so that the user's language has no say in it: Turkish would not match "hide" with "HIDE".
bool SameName(const wchar_t* left, const wchar_t* right) {
    return left && right && CompareStringOrdinal(left, -1, right, -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

// The first name is a member's, and any further ones are of its parameters.
HRESULT LookUpNames(DispatchTable table, std::span<const LPOLESTR> names, DISPID* ids) {
    if (names.empty()) return E_INVALIDARG;
    std::fill_n(ids, names.size(), DISPID_UNKNOWN);
    for (const auto& [member, kind, invoke] : table) {
        if (!SameName(member.name, names[0])) continue;
        ids[0] = member.id;
        for (size_t i = 1; i < names.size(); ++i) {
            if (SameName(member.parameter, names[i])) ids[i] = 0;
        }
    }
    return std::count(ids, ids + names.size(), DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
}

}  // namespace folvane
