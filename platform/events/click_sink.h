#pragma once

#include "interfaces/host.h"
#include "platform/events/event_sink.h"

namespace folvane {

// The sink for a command-bar control's Click.
template <class Owner>
class ClickSink final : public EventSink<ControlEvents, Owner> {
public:
    using Handler = HRESULT (Owner::*)(IDispatch*, VARIANT_BOOL*, VARIANT_BOOL*);

    ClickSink(Owner& owner, Handler onClick)
        : EventSink<ControlEvents, Owner>(owner, kBound), onClick_(onClick) {}

    STDMETHODIMP Click(IDispatch* control, VARIANT_BOOL* handled, VARIANT_BOOL* cancelDefault) override {
        return this->Deliver(onClick_, control, handled, cancelDefault);
    }

private:
    static HRESULT InvokeClick(IDispatch& sink, const Invocation& call) {
        return static_cast<ControlEvents&>(sink).Click(call.Peek<IDispatch*>(0, VT_DISPATCH),
                                                       call.Peek<VARIANT_BOOL*>(1, VT_BYREF | VT_BOOL),
                                                       call.Peek<VARIANT_BOOL*>(2, VT_BYREF | VT_BOOL));
    }

    static constexpr DispatchEntry kBound[] = {{ControlEvents::kClick, DISPATCH_METHOD, InvokeClick}};

    const Handler onClick_;
};

}  // namespace folvane
