// The loaded DLL: what it holds, and whether it may go.
#pragma once

#include "platform/com/owners.h"
#include "platform/formats/layout.h"
#include "platform/module/description.h"

namespace folvane {

// Takes the system's load and unload notifications. It runs under the loader's lock, so it only takes note.
BOOL StartUp(const ServerDescription& server, HINSTANCE module, DWORD reason);

HINSTANCE ThisModule();
const ServerDescription& ThisServer();

// Creates an object of one of the server's classes, public or private.
HRESULT CreateObject(REFCLSID classId, REFIID iid, void** object);

// Reads the stored layout that is listed under this identifier.
HRESULT ReadLayout(REFGUID layoutId, Layout& layout);

// One count, shared by all apartments, of the reasons why COM must not unload the DLL.
void LockModule();
void UnlockModule();
bool IsModuleLocked();

// A member of each object that outside code can call.
struct ModuleLock {
    ModuleLock() { LockModule(); }
    ModuleLock(const ModuleLock&) = delete;
    ~ModuleLock() { UnlockModule(); }
};

// A count on the DLL with the loader itself, which holds even where COM does not ask before unloading.
using ModuleReference = Unique<HMODULE, FreeLibrary>;
HRESULT ReferenceThisModule(ModuleReference& reference);

}  // namespace folvane
