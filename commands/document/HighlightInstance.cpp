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

QEX_DEFINE_EXPORTED_COMMAND(HighlightInstance, QEX_HIGHLIGHT_INSTANCE_PROPERTIES)

void HighlightInstance::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("HighlightInstance", L"Highlights Instance.");
  QEX_REGISTER_PROPERTIES(QEX_HIGHLIGHT_INSTANCE_PROPERTIES);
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
