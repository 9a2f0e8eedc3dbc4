#include "commands/document/GetSemanticPMI.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ElementCheck.h"
#include "framework/MessageException.h"
#include "framework/WideNarrow.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(GetSemanticPMI, QEX_GET_SEMANTIC_PMI_PROPERTIES)

void GetSemanticPMI::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetSemanticPMI",
                            L"Returns a list of the semantic PMI associated with the input VizElement.");
  QEX_REGISTER_PROPERTIES(QEX_GET_SEMANTIC_PMI_PROPERTIES);
  RegisterArgumentList(*this, {"vizelem"});
}

// The record comes from the first PMI container (in key order) that has one for the PMI's
// mechanical ID, whichever container the holder names; a PMI of another product structure
// (a replaced one) is refused, so that it is never answered with the current one's record.
void GetSemanticPMI::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  if (!vizelem_.element) throw std::runtime_error("Input not a VizElement.");
  RequireElementInDocument(vizelem_, &productStructure);
  const auto* pmi =
      vizelem_.element->GetTypeID() == "PMI" ? dynamic_cast<const ZOLVizCore::VizPMI*>(vizelem_.element) : nullptr;
  if (!pmi) throw MessageException("Not a PMI");
  const std::wstring mechanicalId = pmi->GetMechanicalID();

  ZOLVizCore::SemanticPMI* record = nullptr;
  for (const auto& keyed : productStructure.GetAllVizPMIContainers()) {
    if (!keyed.second) continue;
    keyed.second->GetSemanticPMI(mechanicalId, record);
    if (record) break;
  }
  if (!record)
    throw std::runtime_error("Could not find semantic PMI with ID \"" + NarrowLowByte(mechanicalId) + "\"\n");

  returnValue_.push_back(L"ID - " + record->id);
  returnValue_.push_back(L"Name - " + record->name);
  returnValue_.push_back(L"Label - " + record->label);
  for (const auto& [key, value] : record->attributes) {
    std::wstring line = key;
    line += L" - ";
    line += value;
    returnValue_.push_back(std::move(line));
  }
}

}  // namespace Tarv::Qex
