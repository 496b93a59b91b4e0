// The add-in designer's share of registration: listing the add-in where the host looks for add-ins.
// It is done here, so that no designer has to be installed.
#pragma once

#include "platform/formats/server_registration.h"

namespace folvane {

// Each fails for a part that is addressed to any other designer.
HRESULT RegisterWithDesigner(const DesignerPart& part, std::wstring_view progId);
HRESULT UnregisterFromDesigner(const DesignerPart& part, std::wstring_view progId);

}  // namespace folvane
