/*
 * Shows a message box under the application's title. Any nonzero answer becomes S_OK, so the
 * caller does not learn which button was pressed.
 */
#include "platform/services/message.h"

#include "platform/com/variant.h"
#include "platform/services/settings.h"

namespace folvane {

HRESULT ShowMessage(HWND owner, const VARIANT& prompt, LONG style, const VARIANT& /*title*/,
                    const VARIANT& /*helpFile*/, const VARIANT& /*context*/) {
    Bstr caption;
    RETURN_IF_FAILED(ApplicationTitle(caption));
    return MessageBoxW(owner, TextIn(prompt), caption.Get(), style) != 0 ? S_OK : LastWindowsError();
}

}  // namespace folvane
