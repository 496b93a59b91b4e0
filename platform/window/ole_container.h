#pragma once

#include <oleidl.h>

#include "platform/com/owners.h"
#include "platform/formats/object_data.h"

namespace folvane {

// Holds an embedded object and draws the presentation cached in its storage.
class OleContainer {
public:
    // The container stays empty if this fails. The data must outlive it.
    HRESULT Load(const ObjectData& data);

    // At the picture's own size, from the area's top-left corner, cut off at the area's edges.
    void Draw(HDC dc, const RECT& area) const;

private:
    ComPtr<IViewObject2> view_;
    SIZE size_{};
};

}  // namespace folvane
