// What the add-in designer is told at registration, so that it can list the add-in for the host.
#pragma once

#include <array>

#include "platform/formats/byte_reader.h"

namespace folvane {

struct AddInRegistration {
    std::string_view registryLocation{};
    std::string_view displayName{};
    std::string_view description{};
    uint32_t loadBehaviour = 0;
    std::string_view satelliteName{};
    std::string_view additionalRegistryKey{};
    uint32_t commandLineSafe = 0;
    std::array<uint32_t, 3> trailingWords{};
};

void Transfer(auto& stream, AddInRegistration& record) {
    // A 32-bit length, the bytes, and a zero that the length counts.
    const auto text = [&stream](std::string_view& bytes) {
        uint32_t length = bytes.size() + 1;
        stream.Value(length);
        stream.Run(bytes, length - 1);
        stream.Constant('\0');
    };
    text(record.registryLocation);
    text(record.displayName);
    text(record.description);
    stream.Value(record.loadBehaviour);
    text(record.satelliteName);
    text(record.additionalRegistryKey);
    stream.Value(record.commandLineSafe);
    stream.Value(record.trailingWords);
}

}  // namespace folvane
