#pragma once

#include "interfaces/host.h"
#include "platform/com/status.h"

namespace folvane {

// Puts one more entry on the host's "Add-Ins" bar. After a failure the entry may be there all the same.
// The caption is read last, since its owner may replace it during any of the host's calls.
Status AddMenuEntry(ComPtr<HostRoot> root, const BSTR* caption, ComPtr<MenuEntryControl>& entry);

}  // namespace folvane
