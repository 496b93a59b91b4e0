// The host's command bars: one bar, "Add-Ins". Each member refuses any arguments but the right ones.
#pragma once

#include <deque>

#include "host/host_object.h"
#include "interfaces/host.h"

namespace host {

class Entry final : public AutomationObject<MenuEntryControl> {
public:
    explicit Entry(Journal& journal) : AutomationObject(journal, "Entry") {}

    STDMETHODIMP EntryCaption(BSTR text) override;
    STDMETHODIMP RemoveEntry(VARIANT optional) override;

    std::wstring caption;
    bool onBar = true;
};

// An object with one member, which is reached by name and gives an object.
class ByNameObject final : public AutomationObject<IDispatch> {
public:
    // Gives null for arguments that it does not accept.
    using Member = std::function<IDispatch*(const DISPPARAMS& arguments)>;

    ByNameObject(Journal& journal, std::string name, std::wstring memberName, Member member)
        : AutomationObject(journal, std::move(name)),
          memberName_(std::move(memberName)),
          member_(std::move(member)) {}

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO*, UINT*) override;

    // Where set, what the member answers with in place of its object.
    std::function<void(VARIANT& result)> answerInstead;

private:
    DISPID MemberId() const { return memberName_.size(); }  // differs from one object to the other

    const std::wstring memberName_;
    const Member member_;
};

class CommandBars final : public AutomationObject<CommandBarCollection> {
public:
    explicit CommandBars(Journal& journal);

    STDMETHODIMP BarByName(VARIANT barName, IDispatch** result) override;

    // The captions on the bar.
    std::vector<std::wstring> Captions() const;

    std::deque<Entry> entries;  // all that were ever added
    ByNameObject controls;
    ByNameObject bar;
};

}  // namespace host
