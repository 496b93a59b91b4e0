// The server's stored description of itself. Its items are reached through offsets from the record's start.
#pragma once

#include <windows.h>

#include "platform/formats/byte_reader.h"
#include "platform/formats/small_list.h"

namespace folvane {

struct [[gnu::packed]] ServerHeader {
    uint32_t firstClassOffset = 0;
    uint32_t projectNameOffset = 0;
    uint32_t helpDirectoryOffset = 0;
    uint32_t descriptionOffset = 0;
    GUID libraryId{};
    uint32_t libraryLocale = 0;
    uint16_t reservedWord = 0;
    uint16_t majorVersion = 0;
    uint16_t minorVersion = 0;
};
static_assert(sizeof(ServerHeader) == 0x2A);

struct ClassRegistration {
    uint32_t nextClassOffset = 0;  // 0 ends the chain
    uint32_t nameOffset = 0;
    uint32_t descriptionOffset = 0;
    uint32_t instancing = 0;
    uint32_t objectNumber = 0;
    CLSID classId{};
    uint32_t hasDefaultInterface = 0;
    uint32_t defaultInterfaceOffset = 0;
    uint32_t eventsInterfaceOffset = 0;
    uint32_t hasEventsInterface = 0;
    uint32_t miscellaneousStatus = 0;
    uint8_t classType = 0;
    uint8_t objectType = 0;
    uint16_t toolboxBitmap = 0;
    uint16_t defaultIcon = 0;
    uint16_t hasDesigner = 0;
    uint32_t designerOffset = 0;
};
static_assert(sizeof(ClassRegistration) == 68);

// A record for a designer, which nobody else takes apart.
struct DesignerPart {
    CLSID designer;
    Bytes record;
};

void Transfer(auto& stream, DesignerPart& part) {
    uint32_t size = part.record.size();
    stream.Value(part.designer);
    stream.Value(size);
    stream.Run(part.record, size);
}

// A ClassRegistration with the items that it points to.
struct PublicClass {
    ClassRegistration record{};
    std::optional<DesignerPart> designerPart{};
    std::string_view name{};
    std::optional<IID> defaultInterface{};
    std::optional<IID> eventsInterface{};
};

struct ServerRegistration {
    ServerHeader header{};
    std::string_view projectName{};
    std::string_view description{};
    std::string_view helpDirectory{};
    SmallList<PublicClass, 4> classes{};
};

HRESULT ReadServerRegistration(Bytes record, ServerRegistration& server);

}  // namespace folvane
