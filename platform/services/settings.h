// The per-user settings store, where the host's other add-ins keep theirs.
#pragma once

#include "platform/com/bstr.h"

namespace folvane {

HRESULT ApplicationTitle(Bstr& title);

// Gives the default, a text variant, where nothing is stored or what is stored is not a text.
HRESULT ReadSetting(const wchar_t* title, const wchar_t* section, const wchar_t* key, VARIANT defaultValue,
                    Bstr& value);

HRESULT WriteSetting(const wchar_t* title, const wchar_t* section, const wchar_t* key, const wchar_t* value);

}  // namespace folvane
