#pragma once

#include <stdexcept>
#include <vector>

#include "platform/formats/byte_reader.h"

namespace folvane {

static_assert(std::string_view("中") == "\xD6\xD0", "the tools' narrow texts must be in kStoredCodePage");

using Buffer = std::vector<uint8_t>;

// ByteReader's counterpart, with shorthands for the formats that are only ever written.
class ByteWriter {
public:
    size_t Size() const { return bytes_.size(); }
    Buffer Take() { return std::move(bytes_); }

    void Require(bool condition) {
        if (!condition) throw std::logic_error("a record cannot be written as it is described");
    }

    template <class Plain>
    ByteWriter& Value(const Plain& value) {
        Zeros(sizeof value);
        Overwrite(Size() - sizeof value, value);
        return *this;
    }

    void Constant(const auto& value) { Value(value); }

    void Run(const auto& run, size_t size) {
        Require(run.size() == size);
        Append(run);
    }

    void Counted(auto body) {
        const size_t start = Size();
        U32(0);
        body();
        Overwrite(start, static_cast<uint32_t>(Size() - start));
    }

    bool Present(uint8_t code, const auto& value) {
        if (value) U8(code);
        return value.has_value();
    }

    ByteWriter& U8(uint8_t number) { return Value(number); }
    ByteWriter& U16(uint16_t number) { return Value(number); }
    ByteWriter& U32(uint32_t number) { return Value(number); }
    ByteWriter& TerminatedText(std::string_view text) { return Append(text).U8(0); }

    // Any run of single bytes.
    ByteWriter& Append(const auto& run) {
        static_assert(sizeof run[0] == 1);
        bytes_.insert(bytes_.end(), run.begin(), run.end());
        return *this;
    }

    ByteWriter& Zeros(size_t count) {
        bytes_.resize(Size() + count);
        return *this;
    }

    ByteWriter& PadTo(size_t multiple) { return Zeros((multiple - Size() % multiple) % multiple); }

    template <class Plain>
    void Overwrite(size_t offset, const Plain& value) {
        static_assert(std::has_unique_object_representations_v<Plain>);
        Require(offset + sizeof value <= Size());
        std::memcpy(&bytes_[offset], &value, sizeof value);
    }

private:
    Buffer bytes_;
};

Buffer WriteRecord(auto record) {
    ByteWriter out;
    Transfer(out, record);
    return out.Take();
}

}  // namespace folvane
