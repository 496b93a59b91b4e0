#include "tests/support/usage.h"

#include <windows.h>
#include <winternl.h>

#include <iterator>
#include <span>

namespace test {

size_t HeapBytesInUse() {
    HANDLE heaps[32];
    size_t bytes = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

size_t OpenHandles() {
    size_t count = 0;
    for (UINT_PTR handle = 4; handle < 4096; handle += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags)) ++count;
    }
    return count;
}

// Wine's table of GDI handles, which the process environment block points to.
size_t GdiObjects() {
    constexpr size_t kTableOffset = 0x94, kEntries = 0x10000, kEntrySize = 24, kTypeOffset = 14;
    PROCESS_BASIC_INFORMATION process{};
    NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process,
                              nullptr);
    const auto environment = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
    const BYTE* const table = *reinterpret_cast<const BYTE* const*>(environment + kTableOffset);
    size_t count = 0;
    for (size_t i = 0; i < kEntries; ++i) count += table[i * kEntrySize + kTypeOffset] != 0;
    return count;
}

size_t FreeTlsSlots() {
    DWORD slots[2048];
    size_t count = 0;
    while ((slots[count] = TlsAlloc()) != TLS_OUT_OF_INDEXES) ++count;
    for (const DWORD slot : std::span(slots, count)) TlsFree(slot);
    return count;
}

}  // namespace test
