// Each stored format is defined once, as a function Transfer(stream, record) that names its fields in order.
// Given a ByteReader it reads the record; given the build's ByteWriter, which has the same members, it
// writes it. Numbers are little-endian, as the processor's are.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace folvane {

using Bytes = std::span<const uint8_t>;

// Stored texts are Simplified Chinese, whatever the machine's own code page.
inline constexpr UINT kStoredCodePage = 936;

inline constexpr HRESULT kDamagedRecord = __HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

// Never reads outside its bytes. After the first fault it reads nothing more, and Ok() stays false.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : all_(bytes), rest_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return rest_.empty(); }

    void Require(bool condition) { ok_ = ok_ && condition; }

    // A number, or a structure without padding.
    template <class Plain>
    void Value(Plain& value) {
        static_assert(std::has_unique_object_representations_v<Plain>);
        const Bytes bytes = Take(sizeof value);
        if (ok_) std::memcpy(&value, bytes.data(), sizeof value);
    }

    template <class Plain>
    void Constant(const Plain& expected) {
        Plain found{};
        Value(found);
        Require(found == expected);
    }

    // The run is not copied: it points into the bytes.
    void Run(Bytes& run, size_t size) { run = Take(size); }
    void Run(std::string_view& run, size_t size) {
        const Bytes bytes = Take(size);
        run = {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    // A 32-bit length that counts itself and all that `body` transfers.
    void Counted(auto body) {
        const size_t before = rest_.size();
        uint32_t length = 0;
        Value(length);
        body();
        Require(before - rest_.size() == length);
    }

    // Whether an optional value is there, in which case its code byte comes first.
    template <class Type>
    bool Present(uint8_t code, std::optional<Type>& value) {
        if (!ok_ || rest_.empty() || rest_.front() != code) return false;
        Take(1);
        value.emplace();
        return true;
    }

    void Seek(size_t offset) {
        rest_ = all_;
        Take(offset);
    }

    void TerminatedText(std::string_view& text) {
        size_t length = 0;
        while (length < rest_.size() && rest_[length] != 0) ++length;
        Run(text, length);
        Take(1);
    }

private:
    Bytes Take(size_t size) {
        Require(size <= rest_.size());
        if (!ok_) return {};
        const Bytes taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    Bytes all_;
    Bytes rest_;
    bool ok_ = true;
};

// Reads a record that must fill its bytes exactly.
HRESULT ReadRecord(Bytes bytes, auto& record) {
    ByteReader in(bytes);
    Transfer(in, record);
    return in.Ok() && in.AtEnd() ? S_OK : kDamagedRecord;
}

}  // namespace folvane
