/*
 * Plays the host's side of adding and removing a menu entry. BarByName gives the bar, whose one
 * member gives the controls, whose one member appends an Entry; the last two steps go by name
 * through IDispatch. Work passes through Serve, which records the call and lets a test replace its
 * outcome before anything changes.
 */
#include "host/command_bars.h"

namespace host {
namespace {

std::wstring Text(BSTR text) {
    // Takes the length from the BSTR, so embedded nulls are kept and a null BSTR gives an empty
    // string.
    return {text, text + SysStringLen(text)};
}

}  // namespace

STDMETHODIMP Entry::EntryCaption(BSTR text) {
    return Serve("EntryCaption", [&] {
        caption = Text(text);
        return S_OK;
    });
}

STDMETHODIMP Entry::RemoveEntry(VARIANT optional) {
    return Serve("RemoveEntry", [&] {
        // An omitted optional argument arrives as VT_ERROR with this code, not as VT_EMPTY.
        if (optional.vt != VT_ERROR || optional.scode != DISP_E_PARAMNOTFOUND) return E_INVALIDARG;
        // The first removal finds true and succeeds; a second finds false and fails.
        return std::exchange(onBar, false) ? S_OK : E_FAIL;
    });
}

STDMETHODIMP ByNameObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return Serve("GetIDsOfNames", [&] {
        if (count != 1 || names[0] != memberName_) return DISP_E_UNKNOWNNAME;
        ids[0] = MemberId();
        return S_OK;
    });
}

STDMETHODIMP ByNameObject::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* arguments, VARIANT* result,
                                  EXCEPINFO*, UINT*) {
    // Both flags must be set, and the id must be this object's own: "Controls" has id 8 and "Add"
    // has id 3, so mixing them up is refused. Such a call is not recorded.
    if (id != MemberId() || kind != (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    *result = {};
    // Set before Serve, so that a call made to give nothing answers with a null object, not with
    // an empty VARIANT.
    result->vt = VT_DISPATCH;
    return Serve("Invoke", [&] {
        IDispatch* const object = arguments->cNamedArgs == 0 ? member_(*arguments) : nullptr;
        if (!object) return E_INVALIDARG;
        if (!answerInstead) return Give(object, &result->pdispVal);
        answerInstead(*result);
        return S_OK;
    });
}

CommandBars::CommandBars(Journal& journal)
    : AutomationObject(journal, "Bars"),
      controls(journal, "Controls", L"Add",
               [this](const DISPPARAMS& arguments) -> IDispatch* {
                   const bool one =
                       arguments.cArgs == 1 && arguments.rgvarg->vt == VT_I2 && arguments.rgvarg->iVal == 1;
                   // A deque does not move its elements when it grows at the end, so pointers to
                   // earlier entries stay good.
                   return one ? &entries.emplace_back(journal_) : nullptr;
               }),
      bar(journal, "Bar", L"Controls", [this](const DISPPARAMS& arguments) -> IDispatch* {
          return arguments.cArgs == 0 ? &controls : nullptr;
      }) {}

STDMETHODIMP CommandBars::BarByName(VARIANT barName, IDispatch** result) {
    *result = nullptr;
    return Serve("BarByName", [&] {
        return barName.vt == VT_BSTR && Text(barName.bstrVal) == L"Add-Ins" ? Give(&bar, result)
                                                                            : E_INVALIDARG;
    });
}

std::vector<std::wstring> CommandBars::Captions() const {
    std::vector<std::wstring> captions;
    for (const Entry& entry : entries) {
        // Removed entries stay in the deque and are only skipped here.
        if (entry.onBar) captions.push_back(entry.caption);
    }
    return captions;
}

}  // namespace host
