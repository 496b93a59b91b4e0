#pragma once

#include <windows.h>

namespace folvane {

// Shows a message box and returns once it has gone. The owner is disabled meanwhile, but the thread's
// messages are still dispatched: by the time this returns, anything may have happened.
// An omitted title is the application's. No box of ours has help, so the last two are always omitted.
HRESULT ShowMessage(HWND owner, const VARIANT& prompt, LONG style, const VARIANT& title,
                    const VARIANT& helpFile, const VARIANT& context);

}  // namespace folvane
