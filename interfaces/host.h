// The host's interfaces, as far as the add-in uses them. Slots count from 0: IDispatch ends at 6.
#pragma once

#include "interfaces/guid.h"
#include "interfaces/member.h"

// Keeps the place of a member that the add-in never calls.
#define UNUSED_SLOT(number)                            \
    virtual HRESULT STDMETHODCALLTYPE Slot##number() { \
        return E_NOTIMPL;                              \
    }

// clang-format off

// An entry on a command bar.
struct MenuEntryControl : IDispatch {
    UNUSED_SLOT(7)  UNUSED_SLOT(8)  UNUSED_SLOT(9)  UNUSED_SLOT(10) UNUSED_SLOT(11) UNUSED_SLOT(12)
    UNUSED_SLOT(13) UNUSED_SLOT(14) UNUSED_SLOT(15) UNUSED_SLOT(16) UNUSED_SLOT(17) UNUSED_SLOT(18)
    UNUSED_SLOT(19) UNUSED_SLOT(20) UNUSED_SLOT(21) UNUSED_SLOT(22) UNUSED_SLOT(23) UNUSED_SLOT(24)
    UNUSED_SLOT(25) UNUSED_SLOT(26) UNUSED_SLOT(27) UNUSED_SLOT(28) UNUSED_SLOT(29) UNUSED_SLOT(30)
    UNUSED_SLOT(31) UNUSED_SLOT(32) UNUSED_SLOT(33)
    STDMETHOD(EntryCaption)(BSTR caption) = 0;  // slot 34
    UNUSED_SLOT(35) UNUSED_SLOT(36)
    STDMETHOD(RemoveEntry)(VARIANT optional) = 0;  // slot 37
};
DECLARE_IID(MenuEntryControl, "{000C0308-0000-0000-C000-000000000046}"_guid)

struct CommandBarCollection : IDispatch {
    UNUSED_SLOT(7)  UNUSED_SLOT(8)  UNUSED_SLOT(9)  UNUSED_SLOT(10) UNUSED_SLOT(11) UNUSED_SLOT(12)
    UNUSED_SLOT(13) UNUSED_SLOT(14) UNUSED_SLOT(15) UNUSED_SLOT(16) UNUSED_SLOT(17)
    STDMETHOD(BarByName)(VARIANT name, IDispatch** bar) = 0;  // slot 18
};
DECLARE_IID(CommandBarCollection, "{000C0302-0000-0000-C000-000000000046}"_guid)

// Raises ControlEvents for one entry, through a connection point.
struct ControlEventSource : IDispatch {};
DECLARE_IID(ControlEventSource, "{0002E197-0000-0000-C000-000000000046}"_guid)

struct ControlEvents : IDispatch {
    static constexpr MemberName kClick{L"Click", 1};

    STDMETHOD(Click)(IDispatch* CommandBarControl, VARIANT_BOOL* handled, VARIANT_BOOL* CancelDefault) = 0;
};
DECLARE_IID(ControlEvents, "{0002E198-0000-0000-C000-000000000046}"_guid)

struct EventProvider : IDispatch {
    UNUSED_SLOT(7)  UNUSED_SLOT(8)  UNUSED_SLOT(9)  UNUSED_SLOT(10) UNUSED_SLOT(11)
    STDMETHOD(ControlEventsFor)(IDispatch* control, ControlEventSource** source) = 0;  // slot 12
};
DECLARE_IID(EventProvider, "{0002E112-0000-0000-C000-000000000046}"_guid)

// The host's root object.
struct HostRoot : IDispatch {
    UNUSED_SLOT(7)
    STDMETHOD(HostText)(BSTR* text) = 0;  // slot 8
    UNUSED_SLOT(9)  UNUSED_SLOT(10) UNUSED_SLOT(11) UNUSED_SLOT(12) UNUSED_SLOT(13) UNUSED_SLOT(14)
    STDMETHOD(HostCommandBars)(CommandBarCollection** bars) = 0;  // slot 15
    UNUSED_SLOT(16) UNUSED_SLOT(17)
    STDMETHOD(HostEvents)(EventProvider** events) = 0;  // slot 18
};
DECLARE_IID(HostRoot, "{0002E100-0000-0000-C000-000000000046}"_guid)

// clang-format on

#undef UNUSED_SLOT
