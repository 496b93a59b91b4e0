/*
 * Keeps one yes-or-no value as the text "1" or "0" in the settings stored under the application's
 * title; reader and writer share the section, key and texts, so a change to any of them loses what
 * was stored before.
 */
#include "addin/display_setting.h"

#include "platform/com/variant.h"
#include "platform/services/settings.h"

namespace folvane {
namespace {

constexpr wchar_t kSection[] = L"Settings";
constexpr wchar_t kKey[] = L"DisplayOnConnect";
constexpr wchar_t kDisplayed[] = L"1";
constexpr wchar_t kNotDisplayed[] = L"0";

}  // namespace

HRESULT ReadDisplayOnConnect(bool& displayed) {
    Bstr title, fallback, value;
    RETURN_IF_FAILED(ApplicationTitle(title));
    RETURN_IF_FAILED(fallback.Assign({kNotDisplayed}));
    RETURN_IF_FAILED(ReadSetting(title.Get(), kSection, kKey, Variant(std::move(fallback)).Get(), value));
    // Only the exact text "1" gives true; "01" or "True" gives false. If an earlier step fails,
    // `displayed` keeps the caller's value.
    displayed = value.View() == kDisplayed;
    return S_OK;
}

HRESULT WriteDisplayOnConnect(bool displayed) {
    Bstr title;
    RETURN_IF_FAILED(ApplicationTitle(title));
    return WriteSetting(title.Get(), kSection, kKey, displayed ? kDisplayed : kNotDisplayed);
}

}  // namespace folvane
