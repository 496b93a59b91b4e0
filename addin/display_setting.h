// The add-in's one setting: whether its window was open at the last disconnection.
#pragma once

#include <windows.h>

namespace folvane {

HRESULT ReadDisplayOnConnect(bool& displayed);
HRESULT WriteDisplayOnConnect(bool displayed);

}  // namespace folvane
