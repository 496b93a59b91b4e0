// Changes to the loaded DLL, for the failures that no host can cause: of Windows, and of stored data.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "tests/support/dll.h"

namespace test {

inline std::span<char> ImageOf(const Dll& dll) {
    char* const base = reinterpret_cast<char*>(dll.Module());
    const auto headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    return {base, headers->OptionalHeader.SizeOfImage};
}

// The first place where the loaded DLL has these bytes.
inline char* Find(const Dll& dll, std::string_view bytes) {
    const auto found = std::ranges::search(ImageOf(dll), bytes);
    if (found.empty()) throw std::runtime_error("the DLL does not have the bytes looked for");
    return found.data();
}

// The window's layout record: its lead-in, three controls, and the start of its identifier.
inline std::span<char> WindowLayoutIn(const Dll& dll) {
    return {Find(dll, {"\xFF\xCC\x31\x00\x03\x6C\xA0\x56\x8E", 9}), 2313537};
}

// Sets the protection of some pages while it lives.
class Protection {
public:
    Protection(std::span<char> memory, DWORD access) : memory_(memory) {
        if (!VirtualProtect(memory.data(), memory.size(), access, &before_))
            throw std::runtime_error("VirtualProtect");
    }
    Protection(const Protection&) = delete;
    ~Protection() { VirtualProtect(memory_.data(), memory_.size(), before_, &before_); }

private:
    std::span<char> memory_;
    DWORD before_ = 0;
};

// Overwrites some bytes while it lives.
class Patch {
public:
    Patch(char* place, std::string_view bytes) : place_(place), before_(place, bytes.size()) { Write(bytes); }
    Patch(const Patch&) = delete;
    ~Patch() { Write(before_); }

private:
    void Write(std::string_view bytes) {
        const Protection writable({place_, bytes.size()}, PAGE_READWRITE);
        bytes.copy(place_, bytes.size());
    }

    char* place_;
    std::string before_;
};

// The DLL's import-table slot for a function.
inline char* ImportSlot(const Dll& dll, std::string_view function) {
    char* const base = ImageOf(dll).data();
    const auto headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + table); library->Name; ++library) {
        const auto names = reinterpret_cast<DWORD*>(base + library->OriginalFirstThunk);
        for (size_t i = 0; names[i]; ++i) {
            if (function == base + names[i] + sizeof(WORD))
                return base + library->FirstThunk + i * sizeof(void*);
        }
    }
    throw std::runtime_error("the DLL does not import " + std::string(function));
}

// Leads the DLL's calls of one Windows function elsewhere while it lives. One at a time for each signature.
template <class Function>
class Intercept;

template <class Result, class... Arguments>
class Intercept<Result WINAPI(Arguments...)> {
public:
    using Replacement = std::function<Result(Arguments...)>;

    Intercept(const Dll& dll, const char* function, Replacement replacement)
        : patch_(ImportSlot(dll, function), {reinterpret_cast<const char*>(&kThunk), sizeof kThunk}) {
        replacement_ = std::move(replacement);
    }

private:
    static Result WINAPI Thunk(Arguments... arguments) { return replacement_(arguments...); }
    static constexpr auto kThunk = &Thunk;
    static inline Replacement replacement_;
    Patch patch_;
};

#define INTERCEPT(function, ...) \
    const ::test::Intercept<decltype(function)> intercept##function(dll, #function, __VA_ARGS__)

// Fails one call among several functions': the one that finds `countdown` at zero.
#define FAIL_AT(countdown, function, failure) \
    INTERCEPT(function,                       \
              [&](auto... arguments) { return countdown-- == 0 ? failure : function(arguments...); })

}  // namespace test
