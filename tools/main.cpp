// Writes everything that the DLL stores into the current folder.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "server/registration_data.h"
#include "tools/writers.h"
#include "window/window_layout.h"

namespace folvane {
namespace {

Buffer Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Save(const std::filesystem::path& file, const Buffer& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()).flush();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteStoredData() {
    const Drawing drawing = WindowPicture();
    const Buffer storage = WritePictureObject(drawing);
    const ObjectData picture{{.firstTimeStamp = drawing.created, .secondTimeStamp = drawing.modified},
                             storage};
    Save("window_layout.bin", WriteRecord(WindowLayout(picture)));

    const Buffer addIn = WriteRecord(AddInRegistrationData());
    Save("server_registration.bin", WriteServerRegistration(ServerRegistrationData(addIn)));
    Save("designer_instance_data.bin", WriteRecord(DesignerInstanceData()));
    Save("iid_connect.bin", ByteWriter().U32(sizeof(IID)).Value(__uuidof(_Connect)).Take());

    const std::filesystem::path library = "vesk.tlb";
    SaveTypeLibrary(library.c_str());
    Save(library, CompleteTypeLibrary(Load(library)));
}

}  // namespace
}  // namespace folvane

int main() try {
    folvane::WriteStoredData();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "cannot write the stored data: %s\n", error.what());
    return 1;
}
