// What nearly every test starts from: the built DLL, a new Connect and a host.
#pragma once

#include <doctest.h>

#include <optional>

#include "host/host.h"
#include "interfaces/connect.h"
#include "interfaces/designer.h"
#include "tests/support/desktop.h"
#include "tests/support/dll.h"

namespace doctest {

template <>
struct StringMaker<std::wstring> {
    static String convert(const std::wstring& text);
};

template <class Item>
struct StringMaker<std::vector<Item>> {
    static String convert(const std::vector<Item>& items) {
        String list = "[ ";
        for (const Item& item : items) list += toString(item) + " ";
        return list + "]";
    }
};

}  // namespace doctest

namespace test {

using Texts = std::vector<std::wstring>;
using Calls = std::vector<std::string>;

// The user's setting, straight from the registry.
void StoreSetting(DWORD type, std::string_view bytes);
void StoreSetting(const std::wstring& text);
void ClearSetting();
std::wstring StoredSetting();  // "(none)" if there is none

// Sets the thread's error object, as a failing member does.
void DescribeFailure(const wchar_t* description);

class Fixture {
public:
    Fixture();

    // Ends the connection, and checks that no reference, window, lock or unexpected message is left.
    ~Fixture();

    // Each checks that the event is accepted.
    void ConnectIn(LONG mode);
    void Disconnect();

    // Drops the references that the host has to the add-in.
    void Release();

    // Has one of the host's calls end like this, after running `first`.
    void On(std::string call, HRESULT outcome, std::function<void()> first = nullptr);

    VARIANT_BOOL Displayed() const;
    HostRoot* HeldRoot() const;
    ControlEventSource* HeldSource() const;
    host::ClickSource& Source(size_t index = 0) { return host.events.sources.at(index); }

    Dll dll;
    host::Host host;
    BoxReader boxes;
    ComPtr<_Connect> connect;
    ComPtr<DesignerEvents> designer;
};

}  // namespace test
