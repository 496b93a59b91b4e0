// What the process holds. Wine's GetGuiResources and GetProcessHandleCount always give 0, so these count.
#pragma once

#include <cstddef>

namespace test {

size_t HeapBytesInUse();
size_t OpenHandles();
size_t GdiObjects();
size_t FreeTlsSlots();

}  // namespace test
