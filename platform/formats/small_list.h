#pragma once

#include <algorithm>
#include <array>

namespace folvane {

// A list that needs no heap.
template <class Item, size_t kCapacity>
class SmallList {
public:
    SmallList() = default;
    template <size_t kSize>
    SmallList(const Item (&items)[kSize]) : size_(kSize) {
        static_assert(kSize <= kCapacity);
        std::ranges::copy(items, items_.begin());
    }

    // False, and no change, if there is no room for so many.
    [[nodiscard]] bool Resize(size_t size) {
        if (size > kCapacity) return false;
        size_ = size;
        return true;
    }

    // A new last item, or null if the list is full.
    Item* Append() { return Resize(size_ + 1) ? &items_[size_ - 1] : nullptr; }

    size_t size() const { return size_; }
    Item* begin() { return items_.data(); }
    Item* end() { return begin() + size_; }
    const Item* begin() const { return items_.data(); }
    const Item* end() const { return begin() + size_; }

private:
    std::array<Item, kCapacity> items_{};
    size_t size_ = 0;
};

}  // namespace folvane
