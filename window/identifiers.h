// What the window's code and its stored layout have in common.
#pragma once

#include <string_view>

#include "interfaces/guid.h"

namespace folvane {

// None of these is ever registered.
inline constexpr CLSID CLSID_frmAddIn = "{25B2D78B-1768-45E2-8808-05759D8C45B5}"_guid;
inline constexpr IID IID_frmAddInWindow = "{88672B0B-D4A0-4D4D-BCA7-B7F778850881}"_guid;
inline constexpr GUID kWindowLayoutId = "{8E56A06C-2AC2-44C1-80FE-6DAE0E729AEE}"_guid;

inline constexpr std::string_view kWindowName = "frmAddIn";
inline constexpr std::string_view OKButton = "OKButton";
inline constexpr std::string_view CancelButton = "CancelButton";
inline constexpr std::string_view OLE1 = "OLE1";

}  // namespace folvane
