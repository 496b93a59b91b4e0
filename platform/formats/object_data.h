// An embedded OLE object as a layout stores it: a header, then the compound file that is its storage.
#pragma once

#include "platform/formats/byte_reader.h"

namespace folvane {

struct [[gnu::packed]] ObjectDataHeader {
    uint16_t headerLength = sizeof(ObjectDataHeader);
    uint32_t fileLength = 0;
    uint64_t firstTimeStamp = 0;  // FILETIMEs
    uint64_t secondTimeStamp = 0;
    uint16_t trailingWord = 0;
};
static_assert(sizeof(ObjectDataHeader) == 24);

struct ObjectData {
    ObjectDataHeader header;
    Bytes compoundFile;
};

void Transfer(auto& stream, ObjectData& data) {
    data.header.fileLength = data.compoundFile.size();  // for a writer; a reader replaces it
    stream.Value(data.header);
    stream.Require(data.header.headerLength == sizeof data.header);
    stream.Run(data.compoundFile, data.header.fileLength);
}

}  // namespace folvane
