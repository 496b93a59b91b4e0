#include "server/root_description.h"

#include "addin/connect.h"
#include "addin/identifiers.h"
#include "resources/product.h"
#include "server/identifiers.h"
#include "window/frm_add_in.h"

namespace folvane {

EMBED_RECORD(kServerRegistrationRecord, "server_registration.bin");
EMBED_RECORD(kDesignerInstanceRecord, "designer_instance_data.bin");
EMBED_RECORD(kWindowLayoutRecord, "window_layout.bin");

namespace {

constexpr ObjectDescription kObjects[] = {
    {CLSID_frmAddIn, frmAddIn::Create},
    {CLSID_Connect, Connect::Create},
};
static_assert(kObjects[kWindowObject].create == frmAddIn::Create);
static_assert(kObjects[kConnectObject].create == Connect::Create);

constexpr StoredLayout kLayouts[] = {
    {kWindowLayoutId, kWindowObject, CLSID{}, kWindowLayoutRecord},
    {kDesignerLayoutId, kConnectObject, CLSID_AddInDesigner, kDesignerInstanceRecord},
};

constexpr DesignerComponent kAddInDesigner{
    .designer = CLSID_AddInDesigner,
    .progId = kDesignerProgId,
    .className = "AddInInstance",
    .file = R"(C:\Program Files\Common Files\designer\MSADDNDR.DLL)",
    .firstId = "{92B343F0-EF1F-4203-8656-2B2E0DC78BEF}"_guid,
    .secondId = "{7D36A808-E3FA-402D-85E5-0171A320AFFA}"_guid,
    .objectClassId = kDesignerObjectClassId,
    .fourthId = "{A3E8517B-705C-4368-89D0-807679E53096}"_guid,
};
constexpr DesignerComponent kDesignerComponents[] = {kAddInDesigner, kAddInDesigner};

}  // namespace

constinit const ServerDescription kRootDescription{
    .title = L"" PRODUCT_NAME,
    .threadFlags = kApartmentModel | kSingleThread,
    .threadCount = 1,
    .registration = kServerRegistrationRecord,
    .objects = kObjects,
    .layouts = kLayouts,
    .designerComponents = kDesignerComponents,
};

}  // namespace folvane
