#pragma once

#include <oaidl.h>

// What automation knows a member of a dual interface by.
struct MemberName {
    const wchar_t* name;
    DISPID id;
    const wchar_t* parameter = nullptr;  // the name of its first parameter, where a client can pass one
};
