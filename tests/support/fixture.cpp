#include "tests/support/fixture.h"

doctest::String doctest::StringMaker<std::wstring>::convert(const std::wstring& text) {
    char bytes[1024] = "";
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes, sizeof bytes - 1, nullptr, nullptr);
    return String("\"") + bytes + "\"";
}

namespace test {
namespace {

constexpr wchar_t kSettingKey[] = L"Software\\VB and VBA Program Settings\\Folvane\\Settings";
constexpr wchar_t kSettingName[] = L"DisplayOnConnect";

}  // namespace

void StoreSetting(DWORD type, std::string_view bytes) {
    REQUIRE(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingKey, kSettingName, type, bytes.data(), bytes.size()) ==
            0);
}

void StoreSetting(const std::wstring& text) {
    StoreSetting(REG_SZ, {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)});
}

void ClearSetting() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingKey);
}

std::wstring StoredSetting() {
    wchar_t text[16];
    DWORD size = sizeof text;
    const LSTATUS error =
        RegGetValueW(HKEY_CURRENT_USER, kSettingKey, kSettingName, RRF_RT_REG_SZ, nullptr, text, &size);
    return error ? L"(none)" : text;
}

void DescribeFailure(const wchar_t* description) {
    ComPtr<ICreateErrorInfo> error;
    CreateErrorInfo(&error);
    error->SetDescription(const_cast<wchar_t*>(description));
    SetErrorInfo(0, As<IErrorInfo>(error.Get()).Get());
}

Fixture::Fixture() : connect(dll.Create<_Connect>()), designer(As<DesignerEvents>(connect.Get())) {
    REQUIRE(designer.Get());
    ClearSetting();
}

Fixture::~Fixture() {
    host.onRelease = nullptr;
    host.onCount = nullptr;
    host.intercept = nullptr;
    if (designer) Disconnect();
    Release();
    CHECK(host.OutstandingReferences() == "");
    CHECK(dll.CanUnloadNow() == S_OK);
    CHECK(ThreadWindows().empty());
    CHECK(boxes.TakePrompts() == Texts{});
    ClearSetting();
}

void Fixture::ConnectIn(LONG mode) {
    SAFEARRAY* custom = nullptr;
    CHECK(designer->OnConnection(host.Application(), mode, nullptr, &custom) == S_OK);
}

void Fixture::Disconnect() {
    SAFEARRAY* custom = nullptr;
    CHECK(designer->OnDisconnection(0, &custom) == S_OK);
}

void Fixture::Release() {
    connect.Reset();
    designer.Reset();
}

void Fixture::On(std::string call, HRESULT outcome, std::function<void()> first) {
    host.intercept = [=](const std::string& made) {
        if (made != call) return S_OK;
        if (first) first();
        return outcome;
    };
}

VARIANT_BOOL Fixture::Displayed() const {
    VARIANT_BOOL value = 42;
    CHECK(connect->get_FormDisplayed(&value) == S_OK);
    return value;
}

HostRoot* Fixture::HeldRoot() const {
    ComPtr<HostRoot> root;
    CHECK(connect->get_VBInstance(&root) == S_OK);
    return root.Get();
}

ControlEventSource* Fixture::HeldSource() const {
    ComPtr<ControlEventSource> source;
    CHECK(connect->get_MenuHandler(&source) == S_OK);
    return source.Get();
}

}  // namespace test
