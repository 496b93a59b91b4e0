// Window instances: objects whose window is built from a stored layout when it is first needed.
#pragma once

#include <memory>
#include <span>

#include "interfaces/guid.h"
#include "platform/module/module.h"
#include "platform/window/loaded_window.h"

namespace folvane {

// The members that the platform gives every window. Each window class has an IID of its own for them.
struct WindowMembers : IUnknown {
    // Both arguments are optional, and no caller passes either.
    STDMETHOD(ShowModeless)(VARIANT modal, VARIANT owner) = 0;
    STDMETHOD(HideWindow)() = 0;
    STDMETHOD(UnloadWindow)() = 0;
};

// A kind of event source, with the length of its fixed list of events.
struct ControlClass {
    CLSID classId;
    int eventCount;
};
inline constexpr ControlClass kWindowClass{"{33AD4F3A-6699-11CF-B70C-00AA0060D393}"_guid, 31};
inline constexpr ControlClass kCommandButtonClass{"{33AD4EF2-6699-11CF-B70C-00AA0060D393}"_guid, 17};
inline constexpr ControlClass kOleContainerClass{"{33AD5002-6699-11CF-B70C-00AA0060D393}"_guid, 16};

// One event source of a window. Of all events only a button's first, Click, is ever raised.
struct EventBinding {
    std::string_view source;
    const ControlClass& controlClass;
    HRESULT (*onClick)(WindowMembers& instance) = nullptr;
};

template <class Instance, HRESULT (Instance::*handler)()>
HRESULT Bind(WindowMembers& instance) {
    return (static_cast<Instance&>(instance).*handler)();
}

// Does the work of WindowMembers for the instance that it is a member of.
class Form final : LoadedWindow::Listener {
public:
    Form(WindowMembers& instance, REFGUID layoutId, std::span<const EventBinding> bindings)
        : instance_(instance), layoutId_(layoutId), bindings_(bindings) {}

    // Showing, hiding and destroying a window all send messages to the host's windows, and so run the
    // host's code. The caller must hold a reference to the instance meanwhile.
    HRESULT Show();
    HRESULT Hide();
    HRESULT Unload();

    // Null while the window is not loaded.
    HWND Frame() const { return window_ ? window_->Frame() : nullptr; }

private:
    HRESULT Load();
    void Clicked(std::string_view button) override;
    void Closed() override;

    WindowMembers& instance_;
    const GUID layoutId_;
    const std::span<const EventBinding> bindings_;
    ModuleReference module_;
    std::unique_ptr<LoadedWindow> window_;
};

}  // namespace folvane
