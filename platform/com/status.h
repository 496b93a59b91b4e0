// Failures: calling out so that they are noticed, passing them on, ignoring them and describing them.
#pragma once

#include <optional>
#include <utility>

#include "platform/com/bstr.h"
#include "platform/com/owners.h"

namespace folvane {

// The outcome of a step: its code and, where the failing object gave one, its description.
class [[nodiscard]] Status {
public:
    Status(HRESULT code) : code_(code) {}

    // The outcome of a call that has just returned. Any later call may replace the thread's error object.
    static Status OfCall(HRESULT code, IUnknown& callee, REFIID calledInterface);

    // For a failure that leaves as an HRESULT: Publish makes its description the thread's error object, and
    // a caller that knows this has been done takes it back with Published.
    HRESULT Publish() const;
    static Status Published(HRESULT code);

    HRESULT Code() const { return code_; }
    const std::optional<Bstr>& OwnDescription() const { return description_; }

private:
    HRESULT code_;
    std::optional<Bstr> description_;
};

inline bool Failed(HRESULT code) {
    return FAILED(code);
}
inline bool Failed(const Status& status) {
    return FAILED(status.Code());
}

// The policy "pass the failure on", for an HRESULT or a Status.
#define RETURN_IF_FAILED(step)                                                 \
    do {                                                                       \
        if (auto outcome = (step); ::folvane::Failed(outcome)) return outcome; \
    } while (false)

// The policy "go on with the next step".
inline void IgnoreFailure(const Status&) {}

// Calls a member through a reference that may be empty, which is a failure. The reference is a copy, so
// the callee lives through the call even if it calls back and empties the field that it came from.
template <class Interface, class Member, class... Arguments>
Status Call(ComPtr<Interface> callee, Member member, Arguments&&... arguments) {
    if (!callee) return E_POINTER;
    SetErrorInfo(0, nullptr);  // one left over from earlier would pass for this call's
    const HRESULT code = (callee.Get()->*member)(std::forward<Arguments>(arguments)...);
    return Status::OfCall(code, *callee.Get(), __uuidof(Interface));
}

// The failure of the Windows function that has just failed. Never a success, even if it set no error.
HRESULT LastWindowsError();

// The failing object's own description, else the system's text for the code, else the code in hex.
HRESULT LastErrorDescription(const Status& failure, Bstr& description);

}  // namespace folvane
