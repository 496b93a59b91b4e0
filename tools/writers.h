// The steps from descriptions to stored data. Each gives the same bytes at every run, or throws.
#pragma once

#include <string>

#include "platform/formats/server_registration.h"
#include "resources/window_picture.h"
#include "tools/byte_writer.h"

namespace folvane {

// A BITMAPINFOHEADER and 24-bit pixels.
Buffer PaintBitmap(const Drawing& drawing);

// The storage of an embedded "Paint.Picture" object that shows the drawing.
Buffer WritePictureObject(const Drawing& drawing);

struct Stream {
    std::wstring name;
    Buffer contents;
};

// A root storage with these streams, which must be in directory order: by length of name, then by name.
Buffer WriteCompoundFile(REFCLSID classId, uint64_t modified, const std::vector<Stream>& streams);

Buffer WriteServerRegistration(ServerRegistration server);

// OLE Automation saves the library to a file, whose bytes then need completing.
void SaveTypeLibrary(const wchar_t* file);
Buffer CompleteTypeLibrary(const Buffer& saved);

}  // namespace folvane
