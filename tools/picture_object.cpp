// The four streams of an embedded picture (MS-OLEDS), and the metafile in one of them (MS-WMF).
#include <algorithm>

#include "interfaces/guid.h"
#include "tools/writers.h"

namespace folvane {
namespace {

constexpr CLSID kPaintbrushClass = "{0003000A-0000-0000-C000-000000000046}"_guid;
constexpr std::string_view kPaintbrushName = "PBrush";

Buffer OleStream() {
    constexpr uint32_t kVersion = 0x02000001, kEmbedded = 0, kUpdateOption = 0, kReserved = 0,
                       kMonikerSize = 0;
    return ByteWriter()
        .U32(kVersion)
        .U32(kEmbedded)
        .U32(kUpdateOption)
        .U32(kReserved)
        .U32(kMonikerSize)
        .Take();
}

Buffer CompObjStream() {
    constexpr uint32_t kReserved = 0xFFFE0001, kVersion = 0x00000A03, kMarker = 0xFFFFFFFF,
                       kUnicodeMarker = 0x71B239F4;
    constexpr int kNames = 3;  // the user type, the clipboard format and the programmatic identifier

    ByteWriter out;
    out.U32(kReserved).U32(kVersion).U32(kMarker).Value(kPaintbrushClass);
    for (int i = 0; i < kNames; ++i) out.U32(kPaintbrushName.size() + 1).TerminatedText(kPaintbrushName);
    out.U32(kUnicodeMarker);
    for (int i = 0; i < kNames; ++i) out.U32(0);
    return out.Take();
}

// Sizes are in 16-bit words, and y comes before x.
Buffer Metafile(const Drawing& drawing, const Buffer& bitmap) {
    ByteWriter records;
    uint32_t largest = 0;
    const auto record = [&](uint16_t function, const Buffer& parameters) {
        const uint32_t words = (sizeof(uint32_t) + sizeof function + parameters.size()) / 2;
        records.U32(words).U16(function).Append(parameters);
        largest = std::max(largest, words);
    };
    const auto pair = [](int x, int y) { return ByteWriter().U16(y).U16(x).Take(); };
    const Buffer origin = pair(0, 0);
    const Buffer source = pair(drawing.width, drawing.height);
    const Buffer extent = pair(drawing.width, -drawing.height);
    constexpr uint16_t kEndOfFile = 0;

    record(META_SETMAPMODE, ByteWriter().U16(MM_ANISOTROPIC).Take());
    record(META_SETWINDOWEXT, extent);
    record(META_SETWINDOWORG, origin);
    record(META_DIBSTRETCHBLT, ByteWriter()
                                   .U32(SRCCOPY)
                                   .Append(source)
                                   .Append(origin)
                                   .Append(extent)
                                   .Append(origin)
                                   .Append(bitmap)
                                   .Take());
    record(kEndOfFile, {});

    METAHEADER header{};
    header.mtType = 1;  // in memory
    header.mtHeaderSize = sizeof header / 2;
    header.mtVersion = 0x0300;
    header.mtSize = (sizeof header + records.Size()) / 2;
    header.mtMaxRecord = largest;
    return ByteWriter().Value(header).Append(records.Take()).Take();
}

Buffer PresentationStream(const Drawing& drawing, const Buffer& bitmap) {
    constexpr uint32_t kStandardFormat = 0xFFFFFFFF, kNoTargetDevice = 4, kWholeObject = 0xFFFFFFFF,
                       kReserved = 0;
    constexpr std::string_view kTableOfContents = "NANI";
    const auto himetric = [](int pixels) { return pixels * 2540 / 96; };
    const Buffer metafile = Metafile(drawing, bitmap);

    ByteWriter out;
    out.U32(kStandardFormat).U32(CF_METAFILEPICT).U32(kNoTargetDevice);
    out.U32(DVASPECT_CONTENT).U32(kWholeObject).U32(ADVF_PRIMEFIRST).U32(kReserved);
    out.U32(himetric(drawing.width)).U32(himetric(drawing.height));
    out.U32(metafile.size()).Append(metafile).Zeros(18);
    return out.Append(kTableOfContents).U32(0).Take();
}

// A BMP file, filled up to a multiple of 32 bytes.
Buffer NativeStream(const Buffer& bitmap) {
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfSize = sizeof header + bitmap.size();
    header.bfOffBits = sizeof header + sizeof(BITMAPINFOHEADER);
    const Buffer data = ByteWriter().Value(header).Append(bitmap).PadTo(32).Take();
    return ByteWriter().U32(data.size()).Append(data).Take();
}

}  // namespace

Buffer WritePictureObject(const Drawing& drawing) {
    const Buffer bitmap = PaintBitmap(drawing);
    const std::vector<Stream> streams{
        {L"\001Ole", OleStream()},
        {L"\001CompObj", CompObjStream()},
        {L"\002OlePres000", PresentationStream(drawing, bitmap)},
        {L"\001Ole10Native", NativeStream(bitmap)},
    };
    return WriteCompoundFile(kPaintbrushClass, drawing.modified, streams);
}

}  // namespace folvane
