// All that the platform knows of the server that it serves. Everything here is constant data.
#pragma once

#include <span>
#include <string_view>

#include "platform/formats/byte_reader.h"

namespace folvane {

// A record that the build has written. See EMBED_RECORD.
struct StoredRecord {
    const uint8_t* data;
    uint32_t length;

    Bytes View() const { return {data, length}; }
};

// Defines the StoredRecord `name`, with a file's bytes in the DLL's read-only data.
#define EMBED_RECORD(name, file)        \
    extern "C" const StoredRecord name; \
    asm(".section .rdata$" #name        \
        ", \"dr\"\n"                    \
        ".globl _" #name                \
        "\n"                            \
        ".balign 8\n"                   \
        "_" #name                       \
        ": .long 1f, 2f - 1f\n"         \
        "1: .incbin \"" file            \
        "\"\n"                          \
        "2: .text")

struct ObjectDescription {
    CLSID classId;
    HRESULT (*create)(REFIID iid, void** object);
};

struct StoredLayout {
    GUID layoutId;
    uint32_t objectNumber;
    CLSID designer;  // null for a window
    const StoredRecord& record;
};

// An outside component that the server depends on.
struct DesignerComponent {
    CLSID designer;
    std::string_view progId;
    std::string_view className;
    std::string_view file;
    GUID firstId, secondId;
    CLSID objectClassId;  // the class identifier in the layouts that it makes objects from
    GUID fourthId;
};

inline constexpr uint32_t kApartmentModel = 0x1;
inline constexpr uint32_t kSingleThread = 0x8;

// The root description.
struct ServerDescription {
    std::wstring_view title;
    uint32_t threadFlags;
    uint32_t threadCount;
    const StoredRecord& registration;            // a ServerRegistration
    std::span<const ObjectDescription> objects;  // by object number
    std::span<const StoredLayout> layouts;
    std::span<const DesignerComponent> designerComponents;
};

}  // namespace folvane
