// What the root description, the stored records and the type library have in common.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/guid.h"

namespace folvane {

inline constexpr GUID LIBID_Folvane = "{0A7C09F4-F0EF-4D9F-AE3E-3B8F147DAA4E}"_guid;
inline constexpr uint16_t kMajorVersion = 1;
inline constexpr uint16_t kMinorVersion = 0;
inline constexpr std::string_view kProjectDescription = "Sample AddIn Project";

inline constexpr std::string_view kConnectName = "Connect";

// The server's objects, by number.
inline constexpr uint32_t kWindowObject = 0;
inline constexpr uint32_t kConnectObject = 1;

inline constexpr std::string_view kDesignerProgId = "MSAddnDr.AddInInstance";
inline constexpr CLSID kDesignerObjectClassId = "{31D9DD8E-4760-464E-A6F0-8B1BE49217FF}"_guid;

}  // namespace folvane
