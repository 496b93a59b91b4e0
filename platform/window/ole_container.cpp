#include "platform/window/ole_container.h"

#include "platform/com/status.h"
#include "platform/window/constant_lock_bytes.h"
#include "platform/window/screen.h"

namespace folvane {
namespace {

// Limits drawing to an area while it lives. A static control draws with its parent's clipping.
class Clip {
public:
    Clip(HDC dc, const RECT& area) : dc_(dc), saved_(SaveDC(dc)) {
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    }
    Clip(const Clip&) = delete;
    ~Clip() { RestoreDC(dc_, saved_); }

private:
    const HDC dc_;
    const int saved_;
};

}  // namespace

// The bare data cache, not OleLoad, which would load whatever is registered for the object's class.
HRESULT OleContainer::Load(const ObjectData& data) {
    const ComPtr<ILockBytes> file = Make<ConstantLockBytes>(data.compoundFile);
    if (!file) return E_OUTOFMEMORY;

    ComPtr<IStorage> storage;
    ComPtr<IPersistStorage> cache;
    ComPtr<IViewObject2> view;
    SIZE extent{};
    RETURN_IF_FAILED(StgOpenStorageOnILockBytes(file.Get(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                                nullptr, 0, &storage));
    RETURN_IF_FAILED(CreateDataCache(nullptr, CLSID_NULL, IID_PPV_ARGS(&cache)));
    RETURN_IF_FAILED(cache->Load(storage.Get()));
    RETURN_IF_FAILED(Query(cache.Get(), view));
    RETURN_IF_FAILED(view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent));
    view_ = view;
    size_ = Screen().FromHimetric(extent);
    return S_OK;
}

void OleContainer::Draw(HDC dc, const RECT& area) const {
    const Clip clip(dc, area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    const RECT picture{area.left, area.top, area.left + size_.cx, area.top + size_.cy};
    if (view_) OleDraw(view_.Get(), DVASPECT_CONTENT, dc, &picture);
}

}  // namespace folvane
