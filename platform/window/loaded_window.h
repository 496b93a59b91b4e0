#pragma once

#include "platform/com/owners.h"
#include "platform/formats/layout.h"
#include "platform/window/control.h"

namespace folvane {

// The operating-system windows that one layout is built into. They go when this object does.
class LoadedWindow : public HeapObject {
public:
    // Either notice may destroy the LoadedWindow that gives it.
    struct Listener {
        virtual void Clicked(std::string_view button) = 0;
        virtual void Closed() = 0;
    };

    explicit LoadedWindow(Listener& listener) : listener_(listener) {}
    ~LoadedWindow();

    // Leaves the window hidden.
    HRESULT Build(const Layout& layout);

    HWND Frame() const { return frame_.get(); }

private:
    HRESULT CreateFrame(const Block& block);
    const Control* FindControl(HWND window) const;
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK Procedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

    Listener& listener_;
    SmallList<Control, kMostControls> controls_;
    Unique<HWND, DestroyWindow> owner_;
    Unique<HWND, DestroyWindow> frame_;
};

}  // namespace folvane
