#pragma once

#include <windows.h>

#include <iterator>

namespace folvane {

// An identifier as the registry spells it, braces included.
struct GuidText {
    explicit GuidText(GUID guid) { StringFromGUID2(guid, text, std::size(text)); }
    wchar_t text[39];
};

}  // namespace folvane
