#pragma once

#include "platform/formats/layout.h"
#include "platform/window/ole_container.h"

namespace folvane {

// A control of a loaded window. Its own window goes when its parent is destroyed.
struct Control {
    std::string_view name;
    HWND window = nullptr;
    OleContainer container;  // empty unless the control is one

    // Puts it after the parent's other controls in the tab order.
    HRESULT Create(HWND parent, const Block& block);
};

}  // namespace folvane
