#pragma once

#include <windows.h>

#include "platform/formats/layout.h"

namespace folvane {

// Turns stored lengths into pixels, by the screen's dots per inch.
class Screen {
public:
    Screen() : dc_(GetDC(nullptr)) {}
    Screen(const Screen&) = delete;
    ~Screen() { ReleaseDC(nullptr, dc_); }

    template <class Number>
    RECT FromTwips(const Box<Number>& box) const {
        const SIZE corner = ToPixels({box.left, box.top}, kTwipsPerInch);
        const SIZE size = ToPixels({box.width, box.height}, kTwipsPerInch);
        return {corner.cx, corner.cy, corner.cx + size.cx, corner.cy + size.cy};
    }

    SIZE FromHimetric(SIZE size) const { return ToPixels(size, kHimetricPerInch); }

private:
    static constexpr int kTwipsPerInch = 1440;
    static constexpr int kHimetricPerInch = 2540;

    SIZE ToPixels(SIZE size, int unitsPerInch) const {
        return {MulDiv(size.cx, GetDeviceCaps(dc_, LOGPIXELSX), unitsPerInch),
                MulDiv(size.cy, GetDeviceCaps(dc_, LOGPIXELSY), unitsPerInch)};
    }

    const HDC dc_;
};

}  // namespace folvane
