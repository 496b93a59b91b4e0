// The server's type library, as COM's registry knows it.
#pragma once

#include "platform/com/owners.h"
#include "platform/formats/server_registration.h"

namespace folvane {

// A library's version as the registry spells it.
struct VersionText {
    explicit VersionText(const ServerHeader& header) {
        wsprintfW(text, L"%x.%x", header.majorVersion, header.minorVersion);
    }
    wchar_t text[sizeof "ffff.ffff"];
};

// Registers the library in this file's resources, and through it the library's dual interfaces.
HRESULT RegisterTypeLibrary(const ServerRegistration& server, const wchar_t* file);
HRESULT UnregisterTypeLibrary(const ServerRegistration& server);

// The description of one of this server's interfaces; empty while the library is not registered.
ComPtr<ITypeInfo> RegisteredTypeInfo(REFIID iid);

}  // namespace folvane
