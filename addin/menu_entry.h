#pragma once

#include "interfaces/host.h"
#include "platform/com/status.h"

namespace folvane {

// Puts one more entry on the host's "Add-Ins" bar. After a failure the entry may be there all the same.
Status AddMenuEntry(ComPtr<HostRoot> root, BSTR caption, ComPtr<MenuEntryControl>& entry);

}  // namespace folvane
