// The exports, called directly. registration_test.py has what they write.
#include "tests/support/fixture.h"
#include "tests/support/patch.h"
#include "tests/support/thread.h"

namespace test {
namespace {

TEST_CASE("only Connect has a class factory, and it refuses aggregation") {
    const Dll dll;
    void* result = nullptr;
    const auto refused = [&](HRESULT actual, HRESULT expected) {
        CHECK(actual == expected);
        CHECK(std::exchange(result, &result) == nullptr);
    };
    result = &result;
    for (const GUID& other :
         {"{0A7C09F4-F0EF-4D9F-AE3E-3B8F147DAA4E}"_guid, "{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1}"_guid,
          "{25B2D78B-1768-45E2-8808-05759D8C45B5}"_guid, "{AC0714F7-3D04-11D1-AE7D-00A0C90F26F4}"_guid}) {
        refused(dll.GetClassObject(other, IID_IClassFactory, &result), CLASS_E_CLASSNOTAVAILABLE);
    }
    refused(dll.GetClassObject(kConnectClass, IID_IDispatch, &result), E_NOINTERFACE);
    CHECK(dll.GetClassObject(kConnectClass, IID_IClassFactory, nullptr) == E_POINTER);

    const auto factory = dll.Factory();
    refused(factory->CreateInstance(factory.Get(), IID_IUnknown, &result), CLASS_E_NOAGGREGATION);
    refused(factory->CreateInstance(nullptr, IID_IStream, &result), E_NOINTERFACE);
    CHECK(factory->CreateInstance(nullptr, IID_IUnknown, nullptr) == E_POINTER);
    CHECK(dll.CanUnloadNow() == S_OK);
}

TEST_CASE("objects and locks keep the DLL loaded, whichever threads they come and go on") {
    const Dll dll;
    const auto factory = dll.Factory();
    CHECK(dll.CanUnloadNow() == S_OK);
    auto object = dll.Create<IUnknown>();
    CHECK(dll.CanUnloadNow() == S_FALSE);
    factory->LockServer(TRUE);
    object.Reset();

    OnTwoThreads([&](int) {
        for (int i = 0; i < 500'000; ++i) {
            factory->LockServer(TRUE);
            if (i % 1000 == 0) dll.Create<IUnknown>();
            factory->LockServer(FALSE);
        }
    });
    CHECK(dll.CanUnloadNow() == S_FALSE);
    factory->LockServer(FALSE);
    CHECK(dll.CanUnloadNow() == S_OK);
}

TEST_CASE("any step of registering or unregistering that fails gives a failure status") {
    const Dll dll;
    int countdown = -1;
    FAIL_AT(countdown, LoadTypeLibEx, E_FAIL);
    FAIL_AT(countdown, RegisterTypeLib, E_FAIL);
    FAIL_AT(countdown, UnRegisterTypeLib, E_FAIL);
    FAIL_AT(countdown, RegCreateKeyExW, ERROR_ACCESS_DENIED);
    FAIL_AT(countdown, RegSetValueExW, ERROR_ACCESS_DENIED);
    FAIL_AT(countdown, RegDeleteTreeW, ERROR_ACCESS_DENIED);
    FAIL_AT(countdown, SysAllocStringLen, nullptr);

    for (const std::string name : {"DllRegisterServer", "DllUnregisterServer"}) {
        int turn = 0;
        for (bool failed = true; failed; ++turn) {
            INFO(name, ", turn ", turn);
            countdown = -1;
            REQUIRE(dll.Export("DllRegisterServer") == S_OK);
            countdown = turn;
            const HRESULT code = dll.Export(name.c_str());
            failed = countdown < 0;
            CHECK((failed ? FAILED(code) : code == S_OK));
        }
        CHECK(turn > 10);
    }
}

// The tests' registry has one view, so a key of the user's stands in for the classes of the other.
TEST_CASE("unregistering removes the interface's key from the 64-bit view too") {
    const std::wstring view = L"Software\\Folvane test view", folder = view + L"\\Interface";
    const std::wstring ours = folder + L"\\{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1}",
                       other = folder + L"\\Other";
    const auto exists = [](const std::wstring& key) {
        return RegGetValueW(HKEY_CURRENT_USER, key.c_str(), nullptr, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
               0;
    };
    for (const std::wstring& key : {ours, ours + L"\\TypeLib", other})
        REQUIRE(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), nullptr, REG_SZ, L"", sizeof L"") == 0);

    const Dll dll;
    REGSAM denied = 0;
    INTERCEPT(
        RegOpenKeyExW, [&](HKEY parent, LPCWSTR path, DWORD options, REGSAM access, HKEY* key) -> LSTATUS {
            if (parent != HKEY_CLASSES_ROOT || !(access & KEY_WOW64_64KEY))
                return RegOpenKeyExW(parent, path, options, access, key);
            if (access & denied) return ERROR_ACCESS_DENIED;
            return RegOpenKeyExW(HKEY_CURRENT_USER, (view + L"\\" + path).c_str(), options, access, key);
        });

    const struct {
        REGSAM denied;
        HRESULT outcome;
        bool left;
    } steps[] = {
        {KEY_QUERY_VALUE, E_ACCESSDENIED, true},
        {DELETE, E_ACCESSDENIED, true},
        {0, S_OK, false},
        {DELETE, S_OK, false},  // with nothing left to remove, it takes no right to
    };
    for (const auto& step : steps) {
        denied = step.denied;
        CAPTURE(denied);
        CHECK(dll.Export("DllUnregisterServer") == step.outcome);
        CHECK(exists(ours) == step.left);
        CHECK(exists(other));
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, view.c_str());
}

TEST_CASE_FIXTURE(Fixture, "Connect offers its type description while the library is registered") {
    UINT count = 9;
    ComPtr<ITypeInfo> type;
    REQUIRE(dll.Export("DllRegisterServer") == S_OK);
    CHECK(connect->GetTypeInfoCount(&count) == S_OK);
    CHECK(count == 1);
    CHECK(connect->GetTypeInfo(1, 0, &type) == DISP_E_BADINDEX);
    CHECK(connect->GetTypeInfo(0, 0, &type) == S_OK);
    type.Reset();

    REQUIRE(dll.Export("DllUnregisterServer") == S_OK);
    CHECK(connect->GetTypeInfoCount(&count) == S_OK);
    CHECK(count == 0);
}

}  // namespace
}  // namespace test
