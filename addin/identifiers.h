#pragma once

#include "interfaces/guid.h"

namespace folvane {

// Of the stored data from which the designer instance inside each Connect is made.
inline constexpr GUID kDesignerLayoutId = "{19410612-2077-422C-9327-31B9B12A75F4}"_guid;

}  // namespace folvane
