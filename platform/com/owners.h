// Owner types for COM's and Windows' resources. Texts and variants have headers of their own.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <type_traits>

namespace folvane {

// MinGW's ComPtr has two traps. Assigning a raw pointer releases the old object before it counts the new
// one, so assign a ComPtr; and Attach takes a count of its own, so it is never used.
using Microsoft::WRL::ComPtr;

template <auto Free>
struct FreeWith {
    void operator()(auto handle) const { Free(handle); }
};

// Owns a handle that `Free` gives back.
template <class Handle, auto Free>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<Free>>;

// A base for what lives on the heap. The DLL links no C++ runtime, which would leak at every unload, so
// `new` comes from the process's heap and gives null when that is exhausted.
struct HeapObject {
    static void* operator new(size_t size) noexcept { return HeapAlloc(GetProcessHeap(), 0, size); }
    static void operator delete(void* memory) noexcept { HeapFree(GetProcessHeap(), 0, memory); }
};

}  // namespace folvane
