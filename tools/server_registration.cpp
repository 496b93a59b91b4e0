#include "tools/writers.h"

namespace folvane {

// The header and the class records are written twice: to keep their places, and once the offsets are known.
Buffer WriteServerRegistration(ServerRegistration server) {
    ByteWriter out;
    // Every item starts at a multiple of 8.
    const auto item = [&out](const Buffer& bytes) -> uint32_t {
        const size_t offset = out.PadTo(8).Size();
        out.Append(bytes);
        return offset;
    };
    const auto text = [&](std::string_view value) { return item(ByteWriter().TerminatedText(value).Take()); };
    const auto plain = [&](const auto& value) { return item(ByteWriter().Value(value).Take()); };

    ServerHeader& header = server.header;
    plain(header);
    header.projectNameOffset = text(server.projectName);
    header.descriptionOffset = text(server.description);
    header.helpDirectoryOffset = text(server.helpDirectory);
    header.firstClassOffset = out.PadTo(8).Size();

    size_t remaining = server.classes.size();
    for (auto& [record, designerPart, name, defaultInterface, eventsInterface] : server.classes) {
        const uint32_t offset = plain(record);
        record.hasDesigner = designerPart.has_value();
        record.hasDefaultInterface = defaultInterface.has_value();
        record.hasEventsInterface = eventsInterface.has_value();
        if (designerPart) record.designerOffset = item(WriteRecord(*designerPart));
        record.nameOffset = text(name);
        if (defaultInterface) record.defaultInterfaceOffset = plain(*defaultInterface);
        if (eventsInterface) record.eventsInterfaceOffset = plain(*eventsInterface);
        if (--remaining > 0) record.nextClassOffset = out.PadTo(8).Size();
        out.Overwrite(offset, record);
    }
    out.Overwrite(0, header);
    return out.Take();
}

}  // namespace folvane
