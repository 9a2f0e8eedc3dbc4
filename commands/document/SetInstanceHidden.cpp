#include "commands/document/SetInstanceHidden.h"

#include <memory>

#include "TarvCore/ASession.h"
#include "TarvCore/Renderer.h"
#include "TarvCore/Scene.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/Attribute.h"
#include "ZOLVizCore/IView3D.h"
#include "ZOLVizCore/RenderId.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "commands/document/InstanceCheck.h"
#include "framework/ContentAccess.h"
#include "framework/MessageException.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

namespace {

// One edit of the scene: the attribute goes to the render element only when the scene
// selects it, but the edit is applied and closed either way. The scene owns the attribute
// from the call of SetAttribute on.
void EditVisibility(TarvCore::Scene& scene, const ZOLVizCore::RenderId& renderId, bool visible) {
  scene.BeginEdit();
  if (scene.SelectRenderId(renderId)) {
    auto visibility = std::make_unique<ZOLVizCore::AttributeVisibility>(visible);
    scene.SetAttribute(visibility.release());
  }
  scene.ApplyChanges();
  scene.EndEdit();
}

}  // namespace

QEX_DEFINE_EXPORTED_COMMAND(SetInstanceHidden, QEX_SET_INSTANCE_HIDDEN_PROPERTIES)

void SetInstanceHidden::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetInstanceHidden", L"Sets the IsHidden flag on instance.");
  QEX_REGISTER_PROPERTIES(QEX_SET_INSTANCE_HIDDEN_PROPERTIES);
  RegisterArgumentList(*this, {"instance", "on"});
}

// The content, then the session, then the entry. An instance of another product structure
// than the current one is refused before its entry is read, as the other instance commands
// do. The result tells that the instance's hidden flag is as asked; a run that ends for want
// of a session leaves it false.
void SetInstanceHidden::RunImpl() {
  QEXContent& content = RequireQEXContent();
  TarvCore::ASession* session = FindCurrentSession();
  if (!session) return;
  if (!instance_.entry) throw MessageException("No Input Instances");
  RequireInstanceInDocument(instance_, content.GetProductStructure());
  VizBridgeZolQex::VizPSEntry& entry = *instance_.entry;

  TarvCore::Renderer* renderer = session->GetRenderer();
  if (entry.IsHidden() == on_) {
    returnValue_ = true;
    return;
  }
  entry.SetHidden(on_);
  returnValue_ = true;
  session->ClearSelection();

  ZOLVizCore::RenderId renderId;
  if (!entry.Get3DRenderID(renderId)) return;
  ZOLVizCore::IView3D* view = session->GetView3D();
  if (!view) return;
  if (TarvCore::Scene* scene = view->GetScene()) EditVisibility(*scene, renderId, !on_);
  if (renderer) renderer->Redraw();
}

}  // namespace Tarv::Qex
