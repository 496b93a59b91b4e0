#pragma once

#include <ocidl.h>

#include "platform/events/event_sink.h"

namespace folvane {

// Owns a sink and its attachment to a source's connection point. A sink serves one attachment only, so
// one that a former source keeps stays silent.
template <class Sink>
class EventConnection : public HeapObject {
public:
    explicit EventConnection(ComPtr<Sink> sink) : sink_(std::move(sink)) {}

    ~EventConnection() {
        sink_ = {};  // first, for the source may raise events until Unadvise returns
        if (point_) point_->Unadvise(cookie_);
    }

    Status Attach(IUnknown* source, REFIID events) {
        if (!sink_.Get()) return E_OUTOFMEMORY;
        ComPtr<IConnectionPointContainer> container;
        ComPtr<IConnectionPoint> point;
        RETURN_IF_FAILED(Query(source, container));
        RETURN_IF_FAILED(Call(container, &IConnectionPointContainer::FindConnectionPoint, events, &point));
        RETURN_IF_FAILED(Call(point, &IConnectionPoint::Advise, sink_.Get(), &cookie_));
        point_ = point;
        return S_OK;
    }

private:
    OwnedSink<Sink> sink_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace folvane
