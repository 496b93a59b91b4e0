/*
 * Finds the host's bar through typed interfaces, then adds a control to it by member name, since
 * the bar arrives as a plain IDispatch. Each step needs the object that the one before it gave,
 * and the first failure ends the chain.
 */
#include "addin/menu_entry.h"

#include "platform/com/by_name.h"

namespace folvane {
namespace {

constexpr wchar_t AddInsBarName[] = L"Add-Ins";

Status FindAddInsBar(ComPtr<HostRoot> root, ComPtr<IDispatch>& bar) {
    ComPtr<CommandBarCollection> bars;
    Bstr name;
    RETURN_IF_FAILED(Call(root, &HostRoot::HostCommandBars, &bars));
    RETURN_IF_FAILED(name.Assign({AddInsBarName}));
    return Call(bars, &CommandBarCollection::BarByName, Variant(std::move(name)).Get(), &bar);
}

HRESULT AddControl(IDispatch* bar, ComPtr<MenuEntryControl>& control) {
    const Variant one(SHORT{1});
    Variant controls, added;
    ComPtr<IDispatch> collection;
    RETURN_IF_FAILED(CallByName(bar, L"Controls", nullptr, controls));
    RETURN_IF_FAILED(controls.AsDispatch(collection));
    RETURN_IF_FAILED(CallByName(collection.Get(), L"Add", &one, added));
    return added.AsObject(control);
}

}  // namespace

Status AddMenuEntry(ComPtr<HostRoot> root, const BSTR* caption, ComPtr<MenuEntryControl>& entry) {
    ComPtr<IDispatch> bar;
    RETURN_IF_FAILED(FindAddInsBar(root, bar));
    RETURN_IF_FAILED(AddControl(bar.Get(), entry));
    // `entry` is already filled here, so a failure leaves the caller with an entry that lacks its
    // caption.
    return Call(entry, &MenuEntryControl::EntryCaption, *caption);
}

}  // namespace folvane
