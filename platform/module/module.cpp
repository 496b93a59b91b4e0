/*
 * Keeps the module handle, the server's description and a single lock count, and answers lookups
 * by identifier against that description. StartUp has to see DLL_PROCESS_ATTACH before ThisServer,
 * CreateObject or ReadLayout is used, because the description pointer is null until then. Both
 * lookups walk a list in order and stop at the first entry that matches.
 */
#include "platform/module/module.h"

#include <atomic>

#include "platform/com/status.h"

namespace folvane {
namespace {

// Written once, before any export can be called.
HINSTANCE thisModule;
// Points at StartUp's argument, which must therefore outlive every call made here.
const ServerDescription* thisServer;

std::atomic<long> locks;

}  // namespace

BOOL StartUp(const ServerDescription& server, HINSTANCE module, DWORD reason) {
    if (reason == DLL_PROCESS_ATTACH) {
        thisModule = module;
        thisServer = &server;
    }
    return TRUE;
}

HINSTANCE ThisModule() {
    return thisModule;
}

const ServerDescription& ThisServer() {
    return *thisServer;
}

HRESULT CreateObject(REFCLSID classId, REFIID iid, void** object) {
    for (const ObjectDescription& description : ThisServer().objects) {
        if (description.classId == classId) return description.create(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ReadLayout(REFGUID layoutId, Layout& layout) {
    for (const StoredLayout& stored : ThisServer().layouts) {
        if (stored.layoutId != layoutId) continue;
        RETURN_IF_FAILED(ReadRecord(stored.record.View(), layout));
        // The record also carries its own identifier, and one that disagrees with the list counts
        // as damage.
        return layout.layoutId == layoutId ? S_OK : kDamagedRecord;
    }
    return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
}

void LockModule() {
    ++locks;
}

void UnlockModule() {
    --locks;
}

bool IsModuleLocked() {
    return locks > 0;
}

HRESULT ReferenceThisModule(ModuleReference& reference) {
    HMODULE module = nullptr;
    // A module handle is the address where the image is loaded, so it passes for an address inside
    // it.
    const auto addressInside = reinterpret_cast<const wchar_t*>(ThisModule());
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, addressInside, &module)) {
        return LastWindowsError();
    }
    reference.reset(module);
    return S_OK;
}

}  // namespace folvane
