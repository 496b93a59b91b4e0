// What the stand-in host's objects have in common: they can be watched, and be made to misbehave.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/com/object.h"

namespace host {

using folvane::ComPtr;

// What an interceptor answers to have a call succeed and give nothing.
inline constexpr HRESULT kGiveNothing = S_FALSE;

struct Counted {
    std::string name;
    long references = 0;  // those held outside the host
};

struct Journal {
    std::vector<std::string> calls;  // each "Object.Member"
    std::vector<const Counted*> objects;

    // Sees each call first. Anything but S_OK is the call's outcome, and the member then does nothing.
    std::function<HRESULT(const std::string& call)> intercept;
    // Told when an object's last outside reference goes.
    std::function<void(const std::string& object)> onRelease;
    // Told of every AddRef and Release.
    std::function<void()> onCount;
    bool supportsErrorInfo = true;
};

// The host owns its objects, so a count that goes wrong is seen instead of freeing anything.
template <class... Interfaces>
class HostObject : public folvane::ComObject<Interfaces..., ISupportErrorInfo>, public Counted {
public:
    HostObject(Journal& journal, std::string name) : Counted{std::move(name)}, journal_(journal) {
        journal.objects.push_back(this);
    }
    ~HostObject() override = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        const auto query = [&] {
            return folvane::ComObject<Interfaces..., ISupportErrorInfo>::QueryInterface(iid, result);
        };
        *result = nullptr;
        return iid == IID_ISupportErrorInfo ? query() : Serve("QueryInterface", query);
    }
    STDMETHODIMP_(ULONG) AddRef() override {
        ++references;
        if (journal_.onCount) journal_.onCount();
        return references;
    }
    STDMETHODIMP_(ULONG) Release() override {
        if (--references == 0 && journal_.onRelease) journal_.onRelease(name);
        if (journal_.onCount) journal_.onCount();
        return references;
    }
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override {
        return journal_.supportsErrorInfo ? S_OK : S_FALSE;
    }

protected:
    HRESULT Serve(const char* member, auto work) {
        const std::string call = name + "." + member;
        journal_.calls.push_back(call);
        const HRESULT verdict = journal_.intercept ? journal_.intercept(call) : S_OK;
        return verdict == S_OK ? work() : verdict == kGiveNothing ? S_OK : verdict;
    }

    Journal& journal_;
};

// Hands an object out, with a count for the caller.
template <class Interface>
HRESULT Give(std::type_identity_t<Interface>* object, Interface** result) {
    return ComPtr<Interface>(object).CopyTo(result);
}

// An automation object that has no members by name unless it overrides these.
template <class... Interfaces>
class AutomationObject : public HostObject<Interfaces...> {
public:
    using HostObject<Interfaces...>::HostObject;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }
};

}  // namespace host
