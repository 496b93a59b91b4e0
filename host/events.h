// The host's events object, and the source of Click that it gives for a control.
#pragma once

#include <ocidl.h>

#include <deque>

#include "host/host_object.h"
#include "interfaces/host.h"

namespace host {

// Takes one sink at a time.
class ClickPoint final : public HostObject<IConnectionPoint> {
public:
    explicit ClickPoint(Journal& journal) : HostObject(journal, "Point") {}

    STDMETHODIMP Advise(IUnknown* offered, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    ComPtr<ControlEvents> sink;

private:
    static constexpr DWORD kCookie = 7;
};

class ClickSource final : public AutomationObject<ControlEventSource, IConnectionPointContainer> {
public:
    ClickSource(Journal& journal, IDispatch* control)
        : AutomationObject(journal, "Source"), control(control), point(journal) {}

    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** result) override;
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }

    // Raises Click through the sink's IDispatch. S_FALSE if there is no sink.
    HRESULT Click();

    IDispatch* const control;
    ClickPoint point;
};

class Events final : public AutomationObject<EventProvider> {
public:
    explicit Events(Journal& journal) : AutomationObject(journal, "Events") {}

    STDMETHODIMP ControlEventsFor(IDispatch* control, ControlEventSource** result) override;

    std::deque<ClickSource> sources;
};

}  // namespace host
