// Wine's ICreateTypeLib2 leaves out some words that its own reader does without. An IDL compiler writes
// them, and Windows' reader may rely on them, so they are filled in here the way a compiler would.
#include "tools/writers.h"

namespace folvane {
namespace {

// The parts of the file format ("MSFT") that are needed. The file's header is followed by an offset for each
// of our two types, and then by the directory of segments.
constexpr size_t kSegmentDirectory = 0x54 + 2 * sizeof(uint32_t), kSegmentEntrySize = 16;
constexpr size_t kTypeSegment = 0, kNameSegment = 7;

struct TypeRecord {
    uint32_t kind;
    uint32_t membersOffset;
    uint32_t allocationHint, expandedSize;
    uint32_t unused1[2];
    uint16_t functionCount, variableCount;
    uint32_t unused2[15];
    uint16_t inheritanceDepth, inheritedFunctions;
    uint32_t unused3[2];
};
static_assert(sizeof(TypeRecord) == 100);
constexpr uint32_t kAlwaysSet = 0x20, kDual = 0x10;

struct FunctionRecord {
    uint16_t size, index;
    uint32_t unused[3];
    uint16_t kinds;
    uint16_t nextWithSameId;  // a ring, through a property's get and put
    uint16_t parameterCount, optionalCount;
};
constexpr uint16_t kHasResultParameter = 0x4000;

class TypeLibraryFile {
public:
    explicit TypeLibraryFile(const Buffer& saved) : saved_(saved) { out_.Append(saved); }

    Buffer Complete() {
        const size_t dualOffset = Segment(kTypeSegment), classOffset = dualOffset + sizeof(TypeRecord);
        auto dual = Read<TypeRecord>(dualOffset);
        dual.kind |= kAlwaysSet | kDual;
        dual.inheritanceDepth = 2;  // IUnknown and IDispatch
        dual.inheritedFunctions = 7;
        CompleteFunctions(dual);
        out_.Overwrite(dualOffset, dual);

        auto coclass = Read<TypeRecord>(classOffset);
        coclass.kind |= kAlwaysSet;
        coclass.expandedSize = UINT32_MAX;  // it has no members
        coclass.inheritanceDepth = 0;
        out_.Overwrite(classOffset, coclass);
        return out_.Take();
    }

private:
    template <class Plain>
    Plain Read(size_t offset) {
        Plain value{};
        ByteReader in(saved_);
        in.Seek(offset);
        in.Value(value);
        out_.Require(in.Ok());
        return value;
    }

    size_t Segment(size_t index) { return Read<uint32_t>(kSegmentDirectory + index * kSegmentEntrySize); }

    // The members are the size of their records, the records, their identifiers, and their names' offsets.
    void CompleteFunctions(TypeRecord& type) {
        const size_t count = type.functionCount;
        size_t offset = type.membersOffset + sizeof(uint32_t);
        const size_t lists = offset + Read<uint32_t>(type.membersOffset);
        const auto listed = [&](size_t i) { return Read<uint32_t>(lists + i * sizeof(uint32_t)); };

        type.allocationHint = 0x20;
        type.expandedSize = 0;
        for (size_t i = 0; i < count; ++i) {
            auto function = Read<FunctionRecord>(offset);
            size_t next = (i + 1) % count;
            while (listed(next) != listed(i)) next = (next + 1) % count;
            function.nextWithSameId = next;

            // A record ends with its last parameter's flags.
            const auto flags = Read<uint32_t>(offset + function.size - sizeof(uint32_t));
            if (function.parameterCount > 0 && flags & PARAMFLAG_FRETVAL)
                function.kinds |= kHasResultParameter;
            out_.Overwrite(offset, function);
            offset += function.size;

            // A name begins with the offset of the type that has it for a member: the first.
            out_.Overwrite(Segment(kNameSegment) + listed(count + i), uint32_t{0});

            // The two sizes follow the compiler's own rules.
            const uint32_t parametersSize = function.parameterCount * sizeof(ELEMDESC);
            type.allocationHint = type.allocationHint * 2 + (i < 2 ? parametersSize : 0);
            type.expandedSize += 0x38 + parametersSize;
        }
    }

    const Buffer& saved_;
    ByteWriter out_;
};

}  // namespace

Buffer CompleteTypeLibrary(const Buffer& saved) {
    return TypeLibraryFile(saved).Complete();
}

}  // namespace folvane
