/*
 * Hands COM the class objects of the server's public classes and tells it whether the DLL may go.
 * GetClassObject decodes the stored registration on each call, finds the class identifier there
 * and uses the object number beside it as an index into the description's objects. The factory
 * made from that entry forwards each creation to the entry's create function.
 */
#include "platform/com/object.h"
#include "platform/com/status.h"
#include "platform/formats/server_registration.h"
#include "platform/module/module.h"
#include "platform/server/services.h"

namespace folvane {
namespace {

// Has no ModuleLock: by COM's rules a client that keeps a factory calls LockServer.
class ClassFactory final : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ObjectDescription& object) : object_(object) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : object_.create(iid, result);
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    // Refers to the entry in the server's table, which has to outlive the factory.
    const ObjectDescription& object_;
};

}  // namespace

HRESULT CanUnloadNow(const ServerDescription&) {
    return IsModuleLocked() ? S_FALSE : S_OK;
}

HRESULT GetClassObject(const ServerDescription& server, REFCLSID classId, REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;

    ServerRegistration registration;
    RETURN_IF_FAILED(ReadServerRegistration(server.registration.View(), registration));
    for (const PublicClass& publicClass : registration.classes) {
        const ClassRegistration& record = publicClass.record;
        if (record.classId != classId) continue;
        // Numbers start at 0, so with three objects a record that says 3 is refused.
        if (record.objectNumber >= server.objects.size()) return kDamagedRecord;
        return MakeAs<ClassFactory>(iid, result, server.objects[record.objectNumber]);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace folvane
