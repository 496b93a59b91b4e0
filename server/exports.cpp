// The DLL's ways in. vesk.def gives the exports their plain names and their ordinals.
#include <olectl.h>

#include "platform/module/module.h"
#include "platform/server/services.h"
#include "server/root_description.h"

using folvane::kRootDescription;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    return folvane::StartUp(kRootDescription, module, reason);
}

STDAPI DllCanUnloadNow() {
    return folvane::CanUnloadNow(kRootDescription);
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
    return folvane::GetClassObject(kRootDescription, classId, iid, result);
}

STDAPI DllRegisterServer() {
    return folvane::RegisterServer(kRootDescription);
}

STDAPI DllUnregisterServer() {
    return folvane::UnregisterServer(kRootDescription);
}
