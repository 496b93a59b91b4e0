#include "platform/formats/server_registration.h"

namespace folvane {

HRESULT ReadServerRegistration(Bytes record, ServerRegistration& server) {
    ByteReader in(record);
    const auto at = [&in](uint32_t offset) -> ByteReader& {
        in.Seek(offset);
        return in;
    };

    at(0).Value(server.header);
    at(server.header.projectNameOffset).TerminatedText(server.projectName);
    at(server.header.descriptionOffset).TerminatedText(server.description);
    at(server.header.helpDirectoryOffset).TerminatedText(server.helpDirectory);

    for (uint32_t next = server.header.firstClassOffset; next != 0;) {
        PublicClass* const publicClass = server.classes.Append();
        if (!publicClass) return kDamagedRecord;  // which also ends a chain that runs in a circle

        auto& [stored, designerPart, name, defaultInterface, eventsInterface] = *publicClass;
        at(next).Value(stored);
        at(stored.nameOffset).TerminatedText(name);
        if (stored.hasDefaultInterface) at(stored.defaultInterfaceOffset).Value(defaultInterface.emplace());
        if (stored.hasEventsInterface) at(stored.eventsInterfaceOffset).Value(eventsInterface.emplace());
        if (stored.hasDesigner) Transfer(at(stored.designerOffset), designerPart.emplace());
        next = stored.nextClassOffset;
    }
    return in.Ok() ? S_OK : kDamagedRecord;
}

}  // namespace folvane
