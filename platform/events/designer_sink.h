#pragma once

#include "interfaces/designer.h"
#include "platform/events/event_sink.h"

namespace folvane {

// The sink for a designer instance's events, of which only the first two have handlers.
template <class Owner>
class DesignerSink final : public EventSink<DesignerEvents, Owner> {
public:
    using ConnectionHandler = HRESULT (Owner::*)(IDispatch*, LONG, IDispatch*, SAFEARRAY**);
    using DisconnectionHandler = HRESULT (Owner::*)(LONG, SAFEARRAY**);

    DesignerSink(Owner& owner, ConnectionHandler onConnection, DisconnectionHandler onDisconnection)
        : EventSink<DesignerEvents, Owner>(owner, kBound),
          onConnection_(onConnection),
          onDisconnection_(onDisconnection) {}

    STDMETHODIMP OnConnection(IDispatch* application, LONG mode, IDispatch* addIn,
                              SAFEARRAY** custom) override {
        return this->Deliver(onConnection_, application, mode, addIn, custom);
    }
    STDMETHODIMP OnDisconnection(LONG mode, SAFEARRAY** custom) override {
        return this->Deliver(onDisconnection_, mode, custom);
    }
    STDMETHODIMP Event2(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event3(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event4(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event5(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event6(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event7(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event8(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event9(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event10(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event11(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event12(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP Event13(SAFEARRAY**) override { return S_OK; }

private:
    static constexpr VARTYPE kCustomType = VT_BYREF | VT_ARRAY | VT_VARIANT;

    static HRESULT InvokeConnection(IDispatch& sink, const Invocation& call) {
        ComPtr<IDispatch> application;
        LONG mode = 0;
        RETURN_IF_FAILED(call.Read(0, application));
        RETURN_IF_FAILED(call.Read(1, mode));
        return static_cast<DesignerEvents&>(sink).OnConnection(application.Get(), mode,
                                                               call.Peek<IDispatch*>(2, VT_DISPATCH),
                                                               call.Peek<SAFEARRAY**>(3, kCustomType));
    }

    static HRESULT InvokeDisconnection(IDispatch& sink, const Invocation& call) {
        return static_cast<DesignerEvents&>(sink).OnDisconnection(call.Peek<LONG>(0, VT_I4),
                                                                  call.Peek<SAFEARRAY**>(1, kCustomType));
    }

    static constexpr DispatchEntry kBound[] = {
        {DesignerEvents::kOnConnection, DISPATCH_METHOD, InvokeConnection},
        {DesignerEvents::kOnDisconnection, DISPATCH_METHOD, InvokeDisconnection},
    };

    const ConnectionHandler onConnection_;
    const DisconnectionHandler onDisconnection_;
};

}  // namespace folvane
