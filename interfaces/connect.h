// The add-in's public face: the class Connect and its dual interface.
#pragma once

#include "interfaces/guid.h"
#include "interfaces/host.h"
#include "interfaces/member.h"

inline constexpr CLSID CLSID_Connect = "{CE2FA0E0-3FD8-4A74-9022-B917CD04B694}"_guid;

struct _Connect : IDispatch {
    static constexpr MemberName kFormDisplayed{L"FormDisplayed", 0x40030000};
    static constexpr MemberName kVBInstance{L"VBInstance", 0x40030001};
    static constexpr MemberName kMenuHandler{L"MenuHandler", 0x40030004};
    static constexpr MemberName kHide{L"Hide", 0x60030000};
    static constexpr MemberName kShow{L"Show", 0x60030001};
    static constexpr MemberName kAddToAddInCommandBar{L"AddToAddInCommandBar", 0x60030006, L"sCaption"};

    // Slots 7 to 17. The two by-value puts of objects only keep their places: neither dispatch nor the
    // type library knows them.
    STDMETHOD(get_FormDisplayed)(VARIANT_BOOL* value) = 0;
    STDMETHOD(put_FormDisplayed)(VARIANT_BOOL value) = 0;
    STDMETHOD(get_VBInstance)(HostRoot** root) = 0;
    STDMETHOD(put_VBInstance)(HostRoot* root) = 0;
    STDMETHOD(putref_VBInstance)(HostRoot* root) = 0;
    STDMETHOD(get_MenuHandler)(ControlEventSource** source) = 0;
    STDMETHOD(put_MenuHandler)(ControlEventSource* source) = 0;
    STDMETHOD(putref_MenuHandler)(ControlEventSource* source) = 0;
    STDMETHOD(Hide)() = 0;
    STDMETHOD(Show)() = 0;
    STDMETHOD(AddToAddInCommandBar)(BSTR* sCaption, MenuEntryControl** entry) = 0;
};
DECLARE_IID(_Connect, "{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1}"_guid)
