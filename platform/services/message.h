#pragma once

#include <windows.h>

namespace folvane {

// Shows a message box and returns once it has gone. The owner is disabled meanwhile, but the thread's
// messages are still dispatched: by the time this returns, anything may have happened.
// No caller passes any of the last three, which are optional. The title is then the application's.
HRESULT ShowMessage(HWND owner, const VARIANT& prompt, LONG style, const VARIANT& title,
                    const VARIANT& helpFile, const VARIANT& context);

}  // namespace folvane
