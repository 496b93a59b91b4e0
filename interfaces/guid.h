// Identifiers, written the way the registry shows them and checked at compile time.
#pragma once

#include <windows.h>

#include <string_view>

consteval GUID operator""_guid(const char* characters, size_t length) {
    const std::string_view text(characters, length);
    const auto hex = [text](size_t first, size_t digits) {
        unsigned long value = 0;
        for (const char digit : text.substr(first, digits)) {
            const size_t worth = std::string_view("0123456789ABCDEF").find(digit);
            if (worth == text.npos || text.size() != 38) __builtin_unreachable();  // does not compile
            value = value * 16 + worth;
        }
        return value;
    };
    GUID guid{hex(1, 8), static_cast<WORD>(hex(10, 4)), static_cast<WORD>(hex(15, 4)), {}};
    for (size_t i = 0; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 20 : 21) + 2 * i, 2));
    return guid;
}

// Makes __uuidof(Interface) give `id`. Stands outside any namespace.
#define DECLARE_IID(Interface, id)                                                               \
    __CRT_UUID_DECL(Interface, (id).Data1, (id).Data2, (id).Data3, (id).Data4[0], (id).Data4[1], \
                    (id).Data4[2], (id).Data4[3], (id).Data4[4], (id).Data4[5], (id).Data4[6],   \
                    (id).Data4[7])
