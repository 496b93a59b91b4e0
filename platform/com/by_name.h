#pragma once

#include "platform/com/variant.h"

namespace folvane {

// A late-bound call of a method or a property, with one argument or none. A null object is a failure.
HRESULT CallByName(IDispatch* object, const wchar_t* member, const Variant* argument, Variant& result);

}  // namespace folvane
