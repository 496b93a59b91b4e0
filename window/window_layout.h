// What the window looks like. The build writes this into the layout record, and the DLL has only that.
#pragma once

#include "platform/formats/layout.h"
#include "platform/window/form.h"
#include "resources/product.h"
#include "window/identifiers.h"

namespace folvane {

inline Layout WindowLayout(const ObjectData& picture) {
    return {
        .layoutId = kWindowLayoutId,
        .interfaceId = IID_frmAddInWindow,
        .classId = kWindowClass.classId,
        .root =
            {
                .name = kWindowName,
                .type = ControlType::Window,
                .caption = PRODUCT_NAME,
                .property19 = {{0x01, 0x00, 0x42, 0x00}},
                .border = Border::FixedDialog,
                .property23 = {{0xFF, 0xFF, 0xFF, 0xFF}},
                .property24 = "Form1",
                .maximiseButton = false,
                .minimiseButton = false,
                .clientArea = {{2175, 1935, 5055, 2670}},
                .taskBarButton = false,
                .startPosition = StartPosition::CentreOfScreen,
            },
        .controls = {{
            {
                .name = CancelButton,
                .type = ControlType::CommandButton,
                .caption = "取消",
                .bounds = {{3360, 720, 1215, 375}},
                .tabIndex = 1,
            },
            {
                .name = OKButton,
                .type = ControlType::CommandButton,
                .caption = "确定",
                .bounds = {{3360, 240, 1215, 375}},
                .tabIndex = 0,
            },
            {
                .name = OLE1,
                .type = ControlType::OleContainer,
                .bounds = {{600, 0, 2175, 2535}},
                .tabIndex = 2,
                .oleClass = "Paint.Picture",
                .objectData = picture,
            },
        }},
    };
}

}  // namespace folvane
