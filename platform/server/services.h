// The in-process server services: what stands behind a server's four exports.
#pragma once

#include "platform/module/description.h"

namespace folvane {

HRESULT CanUnloadNow(const ServerDescription& server);
HRESULT GetClassObject(const ServerDescription& server, REFCLSID classId, REFIID iid, void** result);
HRESULT RegisterServer(const ServerDescription& server);
HRESULT UnregisterServer(const ServerDescription& server);

}  // namespace folvane
