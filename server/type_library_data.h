// What the type library says. The build writes it from this.
#pragma once

#include <optional>
#include <vector>

#include "interfaces/connect.h"
#include "server/identifiers.h"

namespace folvane {

struct LibraryIdentity {
    const wchar_t* file;
    const wchar_t* name;
    GUID id;
    WORD majorVersion, minorVersion;
};

inline constexpr LibraryIdentity kExtensibilityLibrary{L"VB6EXT.OLB", L"VBIDE",
                                                       "{EF404E00-EDA6-101A-8DAF-00DD010F7EBB}"_guid, 5, 3};
inline constexpr LibraryIdentity kCommandBarLibrary{L"MSO.DLL", L"Office",
                                                    "{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}"_guid, 2, 2};

struct ImportedType {
    const LibraryIdentity& library;
    const wchar_t* name;
    IID id;
};

// In the order of their import, after IDispatch from stdole2.tlb.
inline constexpr ImportedType kImportedTypes[] = {
    {kExtensibilityLibrary, L"HostRoot", __uuidof(HostRoot)},
    {kExtensibilityLibrary, L"ControlEventSource", __uuidof(ControlEventSource)},
    {kCommandBarLibrary, L"MenuEntryControl", __uuidof(MenuEntryControl)},
};

inline constexpr GUID kCustomDatumId = "{50867B00-BB69-11D0-A8FF-00A0C9110059}"_guid;
inline constexpr LONG kCustomDatum = 8169;

inline constexpr wchar_t kInterfaceName[] = L"_Connect";
inline constexpr WORD kInterfaceFlags = TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE |
                                        TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// A parameter that is passed out is a pointer to its type.
struct DescribedParameter {
    USHORT flags;
    VARTYPE type;
    IID interfaceId{};  // for VT_USERDEFINED, which here is a reference to an imported type
    const wchar_t* name = nullptr;
};

struct DescribedOperation {
    int slot;
    MemberName member;
    INVOKEKIND kind;
    std::vector<DescribedParameter> parameters{};
    DWORD helpContext = 0;
};

// Slots 10 and 13, the by-value puts of objects, are left out.
inline std::vector<DescribedOperation> DescribedOperations() {
    constexpr USHORT kIn = PARAMFLAG_FIN, kInOut = kIn | PARAMFLAG_FOUT,
                     kResult = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    constexpr DWORD kNoTopic = 0xFFFFFFFF;
    constexpr MemberName displayed = _Connect::kFormDisplayed, root = _Connect::kVBInstance,
                         handler = _Connect::kMenuHandler, add = _Connect::kAddToAddInCommandBar;
    // clang-format off
    return {
        {7,  displayed, INVOKE_PROPERTYGET,    {{kResult, VT_BOOL, {}, displayed.name}}},
        {8,  displayed, INVOKE_PROPERTYPUT,    {{kIn, VT_BOOL}}},
        {9,  root,      INVOKE_PROPERTYGET,    {{kResult, VT_USERDEFINED, __uuidof(HostRoot), root.name}}},
        {11, root,      INVOKE_PROPERTYPUTREF, {{kIn, VT_USERDEFINED, __uuidof(HostRoot)}}},
        {12, handler,   INVOKE_PROPERTYGET,
             {{kResult, VT_USERDEFINED, __uuidof(ControlEventSource), handler.name}}, kNoTopic},
        {14, handler,   INVOKE_PROPERTYPUTREF,
             {{kIn, VT_USERDEFINED, __uuidof(ControlEventSource)}}, kNoTopic},
        {15, _Connect::kHide, INVOKE_FUNC},
        {16, _Connect::kShow, INVOKE_FUNC},
        {17, add,       INVOKE_FUNC,
             {{kInOut, VT_BSTR, {}, add.parameter}, {kResult, VT_USERDEFINED, __uuidof(MenuEntryControl)}}},
    };
    // clang-format on
}

}  // namespace folvane
