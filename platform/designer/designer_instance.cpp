#include "platform/designer/designer_instance.h"

#include "platform/com/object.h"
#include "platform/com/status.h"
#include "platform/module/module.h"

namespace folvane {

HRESULT DesignerInstance::Load(REFGUID layoutId, DesignerEvents& sink) {
    Layout layout;
    RETURN_IF_FAILED(ReadLayout(layoutId, layout));

    // The data names its object's class, and the component entries say which designer makes that class.
    for (const DesignerComponent& component : ThisServer().designerComponents) {
        if (component.progId == layout.root.progId && component.objectClassId == layout.classId &&
            component.designer == CLSID_AddInDesigner) {
            return Keep(sink_, &sink);
        }
    }
    return REGDB_E_CLASSNOTREG;
}

}  // namespace folvane
