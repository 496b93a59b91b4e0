// The contents of the server's stored records. The build lays them out, and the DLL has only the records.
#pragma once

#include "addin/identifiers.h"
#include "interfaces/connect.h"
#include "interfaces/designer.h"
#include "platform/formats/add_in_registration.h"
#include "platform/formats/layout.h"
#include "platform/formats/server_registration.h"
#include "resources/product.h"
#include "server/identifiers.h"

namespace folvane {

inline AddInRegistration AddInRegistrationData() {
    constexpr std::string_view kListedName = "Dunstrel";
    return {
        .registryLocation = R"(HKEY_CURRENT_USER\Software\Microsoft\Visual Basic\6.0)",
        .displayName = kListedName,
        .description = "这是一个例子，请勿模仿",
        .loadBehaviour = 5,
        .satelliteName = kListedName,
        .additionalRegistryKey = "vesk",
        .commandLineSafe = 1,
    };
}

// The offsets, and the flags that say which of them are valid, are filled in as it is laid out.
inline ServerRegistration ServerRegistrationData(Bytes addInRegistration) {
    const PublicClass connect{
        .record = {.instancing = 2,
                   .objectNumber = kConnectObject,
                   .classId = CLSID_Connect,
                   .objectType = 2},
        .designerPart = {{CLSID_AddInDesigner, addInRegistration}},
        .name = kConnectName,
        .defaultInterface = __uuidof(_Connect),
    };
    return {
        .header = {.libraryId = LIBID_Folvane, .majorVersion = kMajorVersion, .minorVersion = kMinorVersion},
        .projectName = PRODUCT_NAME,
        .description = kProjectDescription,
        .helpDirectory = "",
        .classes = {{connect}},
    };
}

inline Layout DesignerInstanceData() {
    const Block object{
        .name = kConnectName,
        .type = ControlType::NamedByProgId,
        .progId = kDesignerProgId,
        .designerBytes = {0x02, 0x73, 0x63, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x4C, 0x42, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00},
        .left = 1740,
        .top = 1545,
        .width = 6585,
        .height = 9945,
    };
    return {
        .layoutId = kDesignerLayoutId,
        .interfaceId = "{9273D3A4-6613-4425-94CF-40A9D3B857EF}"_guid,
        .classId = kDesignerObjectClassId,
        .root = object,
    };
}

}  // namespace folvane
