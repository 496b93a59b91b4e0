// The add-in designer, through which the host tells an add-in of its connection and disconnection.
// The library AddInDesignerObjects (MSADDNDR.DLL, version 1.0) declares it and its event interface.
#pragma once

#include "interfaces/guid.h"
#include "interfaces/member.h"

inline constexpr CLSID CLSID_AddInDesigner = "{AC0714F7-3D04-11D1-AE7D-00A0C90F26F4}"_guid;

// Fourteen events, numbered from 0, in slots 7 to 20. Hosts raise events that we ignore too, and under
// __stdcall the callee pops the arguments, so those need their true parameter as much as the others.
struct DesignerEvents : IDispatch {
    static constexpr MemberName kOnConnection{L"OnConnection", 1};
    static constexpr MemberName kOnDisconnection{L"OnDisconnection", 2};

    // clang-format off
    STDMETHOD(OnConnection)(IDispatch* Application, LONG ConnectMode, IDispatch* AddInInst,
                            SAFEARRAY** custom) = 0;
    // clang-format on
    STDMETHOD(OnDisconnection)(LONG RemoveMode, SAFEARRAY** custom) = 0;
    STDMETHOD(Event2)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event3)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event4)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event5)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event6)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event7)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event8)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event9)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event10)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event11)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event12)(SAFEARRAY** custom) = 0;
    STDMETHOD(Event13)(SAFEARRAY** custom) = 0;
};
DECLARE_IID(DesignerEvents, "{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}"_guid)
