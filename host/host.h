// A stand-in for the development environment: the objects that it hands an add-in.
#pragma once

#include "host/command_bars.h"
#include "host/events.h"

// The application object's own interface. It is not HostRoot, which an add-in has to ask for.
struct HostApplication : IDispatch {};
DECLARE_IID(HostApplication, "{5F0B6C1E-7A43-4D0E-9C55-3E1B7D2A9F64}"_guid)

namespace host {

class Host final : public Journal, public AutomationObject<HostApplication, HostRoot> {
public:
    Host() : AutomationObject(*this, "Root") {}

    STDMETHODIMP HostText(BSTR* result) override {
        *result = nullptr;
        return Serve("HostText",
                     [&] { return (*result = SysAllocString(text.c_str())) ? S_OK : E_OUTOFMEMORY; });
    }
    STDMETHODIMP HostCommandBars(CommandBarCollection** result) override {
        *result = nullptr;
        return Serve("HostCommandBars", [&] { return Give(&bars, result); });
    }
    STDMETHODIMP HostEvents(EventProvider** result) override {
        *result = nullptr;
        return Serve("HostEvents", [&] { return Give(&events, result); });
    }

    IDispatch* Application() { return static_cast<HostApplication*>(this); }
    HostRoot* Root() { return this; }

    // The user chooses an entry from the menu.
    void Choose(const Entry& entry) {
        for (size_t i = 0; i < events.sources.size(); ++i) {
            if (events.sources[i].control == &entry) events.sources[i].Click();
        }
    }

    // The objects whose count is not where it began, as "Name:count" and a space each.
    std::string OutstandingReferences() const {
        std::string list;
        for (const Counted* object : objects) {
            if (object->references != 0)
                list += object->name + ":" + std::to_string(object->references) + " ";
        }
        return list;
    }

    std::wstring text = L"Stand-in host";
    CommandBars bars{*this};
    Events events{*this};
};

}  // namespace host
