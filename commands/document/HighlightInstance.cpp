#include "commands/document/HighlightInstance.h"

#include <stdexcept>

#include "TarvCore/ASession.h"
#include "TarvCore/ContentType.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/RenderId.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "commands/document/InstanceCheck.h"
#include "framework/ContentAccess.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(HighlightInstance)
QEX_DEFINE_EXPORTED_PROPERTY(HighlightInstance, VizInstanceHolder, Instance, instance_)
QEX_DEFINE_EXPORTED_PROPERTY(HighlightInstance, bool, ReturnValue, returnValue_)

void HighlightInstance::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("HighlightInstance", L"Highlights Instance.");
  QEX_REGISTER_ARGUMENT(NonPrimitive, VizInstanceType, Instance, "instance", L"The Instance to highlight.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"True if Instance was highlighted in 3D View.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {"instance"});
}

// The session and its 3D renderer come before the instance check, so that without a session
// even an invalid instance reports the session. An entry without a render ID still passes
// the empty one to the session.
void HighlightInstance::RunImpl() {
  TarvCore::ASession& session = RequireCurrentSession(kNoSessionFound);
  if (!session.Get3DRenderer(TarvCore::ContentType(TarvCore::ContentType::QEX)))
    throw std::runtime_error("No 3D Renderer found, cannot highlight!");
  const VizBridgeZolQex::VizPSEntry& entry = RequireInstance(instance_, *GetVizProductStructure());
  ZOLVizCore::RenderId renderId;
  entry.Get3DRenderID(renderId);
  session.Highlight(renderId);
  returnValue_ = true;
}

}  // namespace Tarv::Qex
