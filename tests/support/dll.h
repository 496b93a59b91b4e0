// The built DLL, reached as COM reaches it.
#pragma once

#include <stdexcept>

#include "interfaces/guid.h"
#include "platform/com/object.h"

namespace test {

using folvane::ComPtr;

inline constexpr CLSID kConnectClass = "{CE2FA0E0-3FD8-4A74-9022-B917CD04B694}"_guid;

class Dll {
public:
    explicit Dll(const wchar_t* file = L".\\vesk.dll") : module_(LoadLibraryW(file)) {
        if (!module_) throw std::runtime_error("cannot load the DLL from the working folder");
    }

    HMODULE Module() const { return module_.get(); }

    template <class... Arguments>
    HRESULT Export(const char* name, Arguments... arguments) const {
        const auto address = reinterpret_cast<void*>(GetProcAddress(Module(), name));
        return reinterpret_cast<HRESULT(WINAPI*)(Arguments...)>(address)(arguments...);
    }

    HRESULT CanUnloadNow() const { return Export("DllCanUnloadNow"); }
    HRESULT GetClassObject(REFCLSID classId, REFIID iid, void** result) const {
        return Export("DllGetClassObject", &classId, &iid, result);
    }

    // Each is empty if it cannot be had.
    ComPtr<IClassFactory> Factory() const {
        ComPtr<IClassFactory> factory;
        GetClassObject(kConnectClass, IID_PPV_ARGS(&factory));
        return factory;
    }
    template <class Interface>
    ComPtr<Interface> Create() const {
        ComPtr<Interface> object;
        if (const auto factory = Factory()) factory->CreateInstance(nullptr, IID_PPV_ARGS(&object));
        return object;
    }

private:
    folvane::Unique<HMODULE, FreeLibrary> module_;
};

// Empty if the object does not answer.
template <class Interface>
ComPtr<Interface> As(IUnknown* object) {
    ComPtr<Interface> result;
    folvane::Query(object, result);
    return result;
}

}  // namespace test
