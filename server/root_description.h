#pragma once

#include "platform/module/description.h"

namespace folvane {

extern const ServerDescription kRootDescription;

}  // namespace folvane
