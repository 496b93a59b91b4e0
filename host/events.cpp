#include "host/events.h"

#include <olectl.h>

namespace host {

STDMETHODIMP ClickPoint::Advise(IUnknown* offered, DWORD* cookie) {
    *cookie = 0;
    return Serve("Advise", [&] {
        // A second sink is refused, not swapped in, so the old one has to be detached first.
        if (sink) return CONNECT_E_ADVISELIMIT;
        if (FAILED(folvane::Query(offered, sink))) return CONNECT_E_CANNOTCONNECT;
        *cookie = kCookie;
        return S_OK;
    });
}

STDMETHODIMP ClickPoint::Unadvise(DWORD cookie) {
    return Serve("Unadvise", [&] {
        if (!sink || cookie != kCookie) return CONNECT_E_NOCONNECTION;
        sink.Reset();
        return S_OK;
    });
}

STDMETHODIMP ClickSource::FindConnectionPoint(REFIID events, IConnectionPoint** result) {
    *result = nullptr;
    return Serve("FindConnectionPoint", [&] {
        return events == __uuidof(ControlEvents) ? Give(&point, result) : CONNECT_E_NOCONNECTION;
    });
}

HRESULT ClickSource::Click() {
    // Holds its own reference, since the handler may detach the sink while it is still running.
    const ComPtr<ControlEvents> sink = point.sink;
    if (!sink) return S_FALSE;

    VARIANT_BOOL handled = VARIANT_FALSE, cancelDefault = VARIANT_FALSE;
    // IDispatch takes arguments in reverse, so the control, which is the first parameter, stands
    // last.
    VARIANT lastToFirst[] = {
        {{{VT_BYREF | VT_BOOL, 0, 0, 0, {.pboolVal = &cancelDefault}}}},
        {{{VT_BYREF | VT_BOOL, 0, 0, 0, {.pboolVal = &handled}}}},
        {{{VT_DISPATCH, 0, 0, 0, {.pdispVal = control}}}},
    };
    DISPPARAMS arguments{lastToFirst, nullptr, std::size(lastToFirst), 0};
    return sink->Invoke(ControlEvents::kClick.id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments,
                        nullptr, nullptr, nullptr);
}

STDMETHODIMP Events::ControlEventsFor(IDispatch* control, ControlEventSource** result) {
    *result = nullptr;
    return Serve("ControlEventsFor", [&] {
        // Each call makes a new source, even for a control that already has one.
        return control ? Give(&sources.emplace_back(journal_, control), result) : E_INVALIDARG;
    });
}

}  // namespace host
