/*
 * Registers and unregisters the server's type library, and looks up interface descriptions in it.
 * Identifier, version and locale come from the server's stored header. Unregistering first lets
 * COM do the work if the registered library still loads, then deletes the keys by name, which also
 * covers a library that no longer loads.
 */
#include "platform/server/type_library.h"

#include "platform/com/status.h"
#include "platform/module/module.h"
#include "platform/server/guid_text.h"
#include "platform/services/registry.h"

namespace folvane {
namespace {

// Drops the error code, so an empty pointer is the only sign of failure. The header is packed and
// its members may be unaligned, hence the copy of the identifier for a call that takes a
// reference.
ComPtr<ITypeLib> RegisteredLibrary(const ServerHeader& header) {
    ComPtr<ITypeLib> library;
    LoadRegTypeLib(GUID(header.libraryId), header.majorVersion, header.minorVersion, header.libraryLocale,
                   &library);
    return library;
}

}  // namespace

HRESULT RegisterTypeLibrary(const ServerRegistration& server, const wchar_t* file) {
    ComPtr<ITypeLib> library;
    Bstr helpDirectory;
    // REGKIND_NONE only loads the library; registering is left to the call below, which can also
    // pass the help directory.
    RETURN_IF_FAILED(LoadTypeLibEx(file, REGKIND_NONE, &library));
    RETURN_IF_FAILED(helpDirectory.Decode(server.helpDirectory, kStoredCodePage));
    return RegisterTypeLib(library.Get(), const_cast<wchar_t*>(file), helpDirectory.Get());
}

HRESULT UnregisterTypeLibrary(const ServerRegistration& server) {
    const ServerHeader& header = server.header;
    const GUID libraryId = header.libraryId;

    // COM knows best what it wrote, which on 64-bit Windows is in both views of the registry.
    if (RegisteredLibrary(header)) {
        RETURN_IF_FAILED(UnRegisterTypeLib(libraryId, header.majorVersion, header.minorVersion,
                                           header.libraryLocale, SYS_WIN32));
    }

    // But it has to load the registered file for that, which may have been moved since.
    for (const PublicClass& publicClass : server.classes) {
        // Where COM has already removed these keys, deleting them again still succeeds.
        for (const auto& iid : {publicClass.defaultInterface, publicClass.eventsInterface}) {
            if (iid)
                RETURN_IF_FAILED(
                    DeleteRegistryTreeInBothViews(HKEY_CLASSES_ROOT, L"Interface", GuidText(*iid).text));
        }
    }
    Bstr key;
    RETURN_IF_FAILED(key.Assign({L"TypeLib\\", GuidText(libraryId).text}));
    // The version is spelled in hexadecimal: major 1 and minor 10 name the key 1.a.
    RETURN_IF_FAILED(DeleteRegistryTree(HKEY_CLASSES_ROOT, {key.View(), L"\\", VersionText(header).text}));
    return DeleteRegistryKeyIfChildless(HKEY_CLASSES_ROOT, {key.View()});  // other versions stay
}

ComPtr<ITypeInfo> RegisteredTypeInfo(REFIID iid) {
    ServerRegistration server;
    ComPtr<ITypeInfo> type;
    if (SUCCEEDED(ReadServerRegistration(ThisServer().registration.View(), server))) {
        IgnoreFailure(Call(RegisteredLibrary(server.header), &ITypeLib::GetTypeInfoOfGuid, iid, &type));
    }
    return type;
}

}  // namespace folvane
