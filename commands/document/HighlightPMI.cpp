#include "commands/document/HighlightPMI.h"

#include <stdexcept>

#include "TarvCore/ASession.h"
#include "TarvCore/ContentType.h"
#include "TarvCore/Renderer3D.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/RenderId.h"
#include "commands/document/PMIWalk.h"
#include "framework/ContentAccess.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(HighlightPMI, QEX_HIGHLIGHT_PMI_PROPERTIES)

void HighlightPMI::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("HighlightPMI", L"Highlights PMI associated with Mechanical IDs.");
  QEX_REGISTER_PROPERTIES(QEX_HIGHLIGHT_PMI_PROPERTIES);
  RegisterArgumentList(*this, {"mechID"});
}

// The session and its renderer are checked before the product structure. The first PMI whose
// mechanical ID equals "mechID" exactly is the one highlighted, with every render ID that the
// renderer relates to it; its tooltip is returned even when nothing is related.
void HighlightPMI::RunImpl() {
  TarvCore::ASession& session = RequireCurrentSession(kNoSessionFound);
  TarvCore::Renderer3D* renderer = session.Get3DRenderer(TarvCore::ContentType(TarvCore::ContentType::QEX));
  if (!renderer) throw std::runtime_error("No 3D Renderer found, cannot highlight!");
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();

  bool found = false;
  bool hasRenderId = false;
  ZOLVizCore::EntityId entityId;
  ZOLVizCore::RenderId renderId;
  ForEachVizPMI(productStructure, [&](const ZOLVizCore::VizPMI& pmi) {
    if (pmi.GetMechanicalID() != mechID_) return true;
    pmi.GetEntityID(entityId);
    hasRenderId = pmi.Get3DRenderID(renderId);
    found = true;
    return false;
  });
  if (!found) throw std::runtime_error("Could not find PMI with ID \"" + NarrowLowByte(mechID_) + "\"\n");
  if (!hasRenderId && !renderer->EntityToRenderId(entityId, renderId))
    throw std::runtime_error("Could not convert to render ID");

  std::vector<ZOLVizCore::RenderId> related;
  if (renderer->GetRelatedRenderIds(renderId, related))
    for (const ZOLVizCore::RenderId& id : related) session.Highlight(id);
  returnValue_.push_back(renderer->GetTooltip(renderId));
}

}  // namespace Tarv::Qex
