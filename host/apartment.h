#pragma once

#include <ole2.h>

namespace host {

// Makes this thread a single-threaded apartment while it lives.
struct Apartment {
    Apartment() { OleInitialize(nullptr); }
    Apartment(const Apartment&) = delete;
    ~Apartment() { OleUninitialize(); }
};

}  // namespace host
