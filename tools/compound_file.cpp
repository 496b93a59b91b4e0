// A compound file (MS-CFB, version 3) with one storage. OLE's own writer would put the time of day in it.
#include <array>
#include <bit>

#include "tools/writers.h"

namespace folvane {
namespace {

constexpr uint16_t kSectorShift = 9, kMiniSectorShift = 6;
constexpr size_t kSectorSize = 1 << kSectorShift, kMiniSectorSize = 1 << kMiniSectorShift;
constexpr size_t kLinksPerSector = kSectorSize / sizeof(uint32_t);
constexpr size_t kMiniStreamCutoff = 4096;
constexpr size_t kFatSectorsInHeader = 109;
constexpr uint32_t kFatSector = 0xFFFFFFFD, kEndOfChain = 0xFFFFFFFE, kFree = 0xFFFFFFFF,
                   kNoEntry = 0xFFFFFFFF;

struct DirectoryEntry {
    enum Type : uint8_t { kUnused = 0, kStream = 2, kRoot = 5 };
    enum NodeColour : uint8_t { kRed = 0, kBlack = 1 };

    wchar_t name[32]{};
    uint16_t nameSize = 0;
    Type type = kUnused;
    NodeColour colour = kRed;
    uint32_t left = kNoEntry, right = kNoEntry, child = kNoEntry;
    CLSID classId{};
    uint32_t stateBits = 0;
    FILETIME created{}, modified{};
    uint32_t firstSector = 0;
    uint32_t size = 0, sizeHigh = 0;
};
static_assert(sizeof(DirectoryEntry) == 128);
constexpr size_t kEntriesPerSector = kSectorSize / sizeof(DirectoryEntry);

using Chain = std::vector<uint32_t>;

// Adds sectors to the end of a chain, in one unbroken run at the end of the allocation table.
void Extend(Chain& table, Chain& chain, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (!chain.empty()) table[chain.back()] = table.size();
        chain.push_back(table.size());
        table.push_back(kEndOfChain);
    }
}

size_t SectorsFor(size_t bytes, size_t sectorSize) {
    return (bytes + sectorSize - 1) / sectorSize;
}

Buffer Links(const Chain& links, size_t slots) {
    ByteWriter out;
    out.Require(links.size() <= slots);
    for (size_t i = 0; i < slots; ++i) out.U32(i < links.size() ? links[i] : kFree);
    return out.Take();
}

// Sectors are allocated as they come to be needed.
class CompoundFile {
public:
    CompoundFile(REFCLSID classId, uint64_t modified) {
        DirectoryEntry& root = AddEntry(L"Root Entry", DirectoryEntry::kRoot);
        root.classId = classId;
        root.modified = std::bit_cast<FILETIME>(modified);
        root.colour = DirectoryEntry::kBlack;
    }

    void AddStream(const Stream& stream) {
        DirectoryEntry& entry = AddEntry(stream.name, DirectoryEntry::kStream);
        entry.size = stream.contents.size();
        Chain chain;
        if (entry.size < kMiniStreamCutoff) {
            Extend(miniFat_, chain, SectorsFor(entry.size, kMiniSectorSize));
            miniStream_.Append(stream.contents).PadTo(kMiniSectorSize);
            Reserve(miniFatSectors_, miniFat_.size() * sizeof(uint32_t));
            Reserve(miniStreamSectors_, miniStream_.Size());
        } else {
            Reserve(chain, entry.size);
            Fill(chain, stream.contents);
        }
        entry.firstSector = First(chain);
    }

    Buffer Finish() {
        entries_[0].child = LinkTree(1, entries_.size(), std::bit_width(entries_.size()) - 1);
        entries_[0].firstSector = First(miniStreamSectors_);
        entries_[0].size = miniStream_.Size();
        entries_.resize(directorySectors_.size() * kEntriesPerSector);

        ByteWriter directory;
        for (const DirectoryEntry& entry : entries_) directory.Value(entry);
        Fill(directorySectors_, directory.Take());
        Fill(miniStreamSectors_, miniStream_.Take());
        Fill(miniFatSectors_, Links(miniFat_, miniFatSectors_.size() * kLinksPerSector));
        Fill(fatSectors_, Links(fat_, fatSectors_.size() * kLinksPerSector));
        return Header().Append(sectors_).Take();
    }

private:
    static uint32_t First(const Chain& chain) { return chain.empty() ? kEndOfChain : chain.front(); }

    DirectoryEntry& AddEntry(std::wstring_view name, DirectoryEntry::Type type) {
        DirectoryEntry& entry = entries_.emplace_back();
        entry.nameSize = (name.copy(entry.name, std::size(entry.name) - 1) + 1) * sizeof(wchar_t);
        entry.type = type;
        Reserve(directorySectors_, entries_.size() * sizeof entry);
        return entry;
    }

    // Makes the chain long enough for so many bytes, after making the FAT long enough for the chain.
    void Reserve(Chain& chain, size_t bytes) {
        const size_t more = SectorsFor(bytes, kSectorSize) - chain.size();
        while (fatSectors_.size() * kLinksPerSector < fat_.size() + more) {
            fatSectors_.push_back(fat_.size());
            fat_.push_back(kFatSector);
        }
        Extend(fat_, chain, more);
        sectors_.resize(fat_.size() * kSectorSize);
    }

    void Fill(const Chain& chain, const Buffer& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            sectors_[chain[i / kSectorSize] * kSectorSize + i % kSectorSize] = bytes[i];
        }
    }

    // Links entries [first, end) into a balanced tree, red below its full levels, and gives its top.
    uint32_t LinkTree(uint32_t first, uint32_t end, int fullLevels) {
        if (first == end) return kNoEntry;
        const uint32_t middle = (first + end - 1) / 2;
        entries_[middle].colour = fullLevels > 0 ? DirectoryEntry::kBlack : DirectoryEntry::kRed;
        entries_[middle].left = LinkTree(first, middle, fullLevels - 1);
        entries_[middle].right = LinkTree(middle + 1, end, fullLevels - 1);
        return middle;
    }

    ByteWriter Header() const {
        constexpr std::array<uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        constexpr uint16_t kMinorVersion = 0x3E, kMajorVersion = 3, kLittleEndian = 0xFFFE;
        constexpr uint32_t kDirectoryNotCounted = 0, kNoTransaction = 0, kDifatSectors = 0;

        ByteWriter out;
        out.Value(kSignature).Value(CLSID{}).U16(kMinorVersion).U16(kMajorVersion).U16(kLittleEndian);
        out.U16(kSectorShift).U16(kMiniSectorShift).Zeros(6);
        out.U32(kDirectoryNotCounted)
            .U32(fatSectors_.size())
            .U32(First(directorySectors_))
            .U32(kNoTransaction);
        out.U32(kMiniStreamCutoff).U32(First(miniFatSectors_)).U32(miniFatSectors_.size());
        out.U32(kEndOfChain).U32(kDifatSectors).Append(Links(fatSectors_, kFatSectorsInHeader));
        return out;
    }

    std::vector<DirectoryEntry> entries_;
    Chain fat_, miniFat_;
    Chain fatSectors_, directorySectors_, miniFatSectors_, miniStreamSectors_;
    ByteWriter miniStream_;
    Buffer sectors_;
};

}  // namespace

Buffer WriteCompoundFile(REFCLSID classId, uint64_t modified, const std::vector<Stream>& streams) {
    CompoundFile file(classId, modified);
    for (const Stream& stream : streams) file.AddStream(stream);
    return file.Finish();
}

}  // namespace folvane
