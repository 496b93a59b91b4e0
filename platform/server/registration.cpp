/*
 * Writes and removes the registry entries by which COM finds the server's public classes. Both
 * directions decode the stored registration first and then go class by class below
 * HKEY_CLASSES_ROOT; the type library is registered before the classes and unregistered after
 * them. The first failure ends the run, and what was written or deleted up to then stays that way.
 */
#include "platform/com/status.h"
#include "platform/designer/designer_registration.h"
#include "platform/module/module.h"
#include "platform/server/guid_text.h"
#include "platform/server/services.h"
#include "platform/server/type_library.h"
#include "platform/services/registry.h"

namespace folvane {
namespace {

// The two keys below HKEY_CLASSES_ROOT that are a class's own.
struct ClassKeys {
    Bstr progId;  // "Project.Class"
    Bstr clsid;

    HRESULT Name(const ServerRegistration& server, const PublicClass& publicClass) {
        Bstr project, name;
        RETURN_IF_FAILED(project.Decode(server.projectName, kStoredCodePage));
        RETURN_IF_FAILED(name.Decode(publicClass.name, kStoredCodePage));
        RETURN_IF_FAILED(progId.Assign({project.View(), L".", name.View()}));
        return clsid.Assign({L"CLSID\\", GuidText(publicClass.record.classId).text});
    }
};

HRESULT ThisModuleFile(Bstr& file) {
    constexpr DWORD kLongestPath = 32768;
    RETURN_IF_FAILED(file.Allocate(kLongestPath));
    const DWORD length = GetModuleFileNameW(ThisModule(), file.Get(), kLongestPath);
    // The text is both source and target here: Assign has to read the old buffer before letting go
    // of it. The result is cut to the length that Windows reported.
    return length == 0 ? LastWindowsError() : file.Assign({{file.Get(), length}});
}

HRESULT RegisterPublicClass(const ServerRegistration& server, const PublicClass& publicClass,
                            const Bstr& file, bool apartment) {
    ClassKeys keys;
    RETURN_IF_FAILED(keys.Name(server, publicClass));
    const auto write = [](const Bstr& key, const wchar_t* below, const wchar_t* text,
                          const wchar_t* name = nullptr) {
        return WriteRegistryText(HKEY_CLASSES_ROOT, {key.View(), below}, name, text);
    };

    constexpr wchar_t kServerKey[] = L"\\InprocServer32";
    RETURN_IF_FAILED(write(keys.clsid, L"", keys.progId.Get()));
    RETURN_IF_FAILED(write(keys.clsid, kServerKey, file.Get()));
    // Without a ThreadingModel value, COM keeps the class's objects in the process's main
    // single-threaded apartment.
    if (apartment) RETURN_IF_FAILED(write(keys.clsid, kServerKey, L"Apartment", L"ThreadingModel"));
    RETURN_IF_FAILED(write(keys.clsid, L"\\ProgID", keys.progId.Get()));
    RETURN_IF_FAILED(write(keys.clsid, L"\\TypeLib", GuidText(server.header.libraryId).text));
    RETURN_IF_FAILED(write(keys.clsid, L"\\Version", VersionText(server.header).text));
    RETURN_IF_FAILED(write(keys.progId, L"", keys.progId.Get()));
    // The way back from the name to the identifier, which a client needs when it creates the
    // object by progId.
    RETURN_IF_FAILED(write(keys.progId, L"\\CLSID", GuidText(publicClass.record.classId).text));

    // Last, so that the host is never told of an add-in that it cannot create.
    return publicClass.designerPart ? RegisterWithDesigner(*publicClass.designerPart, keys.progId.View())
                                    : S_OK;
}

HRESULT UnregisterPublicClass(const ServerRegistration& server, const PublicClass& publicClass) {
    ClassKeys keys;
    RETURN_IF_FAILED(keys.Name(server, publicClass));
    // Undone in the reverse order of registering, so that the designer's entry does not outlast
    // the keys it leads to.
    if (publicClass.designerPart)
        RETURN_IF_FAILED(UnregisterFromDesigner(*publicClass.designerPart, keys.progId.View()));
    RETURN_IF_FAILED(DeleteRegistryTree(HKEY_CLASSES_ROOT, {keys.progId.View()}));
    return DeleteRegistryTree(HKEY_CLASSES_ROOT, {keys.clsid.View()});
}

}  // namespace

HRESULT RegisterServer(const ServerDescription& server) {
    ServerRegistration registration;
    Bstr file;
    RETURN_IF_FAILED(ReadServerRegistration(server.registration.View(), registration));
    RETURN_IF_FAILED(ThisModuleFile(file));
    RETURN_IF_FAILED(RegisterTypeLibrary(registration, file.Get()));
    for (const PublicClass& publicClass : registration.classes) {
        // Flags of 0x9 leave 0x1 after the mask and so ask for the apartment model; 0x8 alone
        // leaves 0, and no threading model is written.
        RETURN_IF_FAILED(
            RegisterPublicClass(registration, publicClass, file, server.threadFlags & kApartmentModel));
    }
    return S_OK;
}

HRESULT UnregisterServer(const ServerDescription& server) {
    ServerRegistration registration;
    RETURN_IF_FAILED(ReadServerRegistration(server.registration.View(), registration));
    for (const PublicClass& publicClass : registration.classes) {
        RETURN_IF_FAILED(UnregisterPublicClass(registration, publicClass));
    }
    return UnregisterTypeLibrary(registration);
}

}  // namespace folvane
