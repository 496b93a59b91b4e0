// Event sinks, written once.
#pragma once

#include "platform/com/dispatch.h"
#include "platform/module/module.h"

namespace folvane {

// Leads a source's events to handlers on `Owner`. It holds no count on its owner, or the two would keep
// each other alive through the source. So a source can keep it for longer than the owner lives.
template <class Events, class Owner>
class EventSink : public DispatchObject<Events> {
public:
    // From now on every event is accepted and does nothing.
    void Orphan() { owner_ = nullptr; }

    // Lenient, since sources are many: only the arguments that a handler uses can be wrong.
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT* badArgument) override {
        for (const DispatchEntry& entry : this->table_) {
            if (entry.member.id != id || !owner_) continue;
            const ComPtr<Events> alive(this);  // reading an argument can already call out
            return entry.invoke(*this, {entry.kind, locale, parameters ? *parameters : DISPPARAMS{}, nullptr,
                                        nullptr, badArgument});
        }
        return S_OK;
    }

protected:
    EventSink(Owner& owner, DispatchTable boundEvents)
        : DispatchObject<Events>(boundEvents), owner_(&owner) {}

    HRESULT Deliver(auto handler, auto... arguments) {
        // The host can drop its last reference under the handler, as while a message box is open.
        const ComPtr<Owner> owner(owner_);
        return owner ? (owner.Get()->*handler)(arguments...) : S_OK;
    }

private:
    ModuleLock lock_;
    Owner* owner_;
};

// The owner's hold on a sink. Letting go orphans it.
template <class Sink>
class OwnedSink {
public:
    OwnedSink() = default;
    explicit OwnedSink(ComPtr<Sink> sink) : sink_(std::move(sink)) {}
    OwnedSink(OwnedSink&& other) { sink_.Swap(other.sink_); }
    OwnedSink& operator=(OwnedSink other) {
        sink_.Swap(other.sink_);
        return *this;
    }
    ~OwnedSink() {
        if (sink_) sink_->Orphan();
    }

    Sink* Get() const { return sink_.Get(); }

private:
    ComPtr<Sink> sink_;
};

}  // namespace folvane
