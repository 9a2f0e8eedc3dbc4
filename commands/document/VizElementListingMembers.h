#pragma once
/// The out-of-line members of the visualization listing template. Only VizElementListings.cpp
/// includes this header: it instantiates the template once per row, and so defines (and exports)
/// every member there.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/document/VizElementListings.h"
#include "framework/CommandDeclaration.h"
#include "types/VizVectorTypes.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_PROPERTY(VizElementListing, int, ReferenceId, refid_)
QEX_DEFINE_FAMILY_PROPERTY(VizElementListing, std::vector<VizElementHolder>, ReturnValue, returnValue_)

template <class Derived, class Row>
VizElementListing<Derived, Row>::VizElementListing() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
VizElementListing<Derived, Row>::~VizElementListing() = default;

template <class Derived, class Row>
void VizElementListing<Derived, Row>::RegisterReflectionInfo() {
  RegisterCommandInfo(Row::kScriptName, Row::kDescription);
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::IntType, ReferenceId, "refid", Row::kReferenceIdDescription,
                        Row::kReferenceIdDetails ? std::wstring(Row::kReferenceIdDetails)
                                                 : CommandBase::EMPTY_DETAILED_DESCRIPTION,
                        CommandBase::Optional);
  QEX_REGISTER_RESULT(NonPrimitive, VectorOfVizElementType, Row::kResultDescription,
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  if constexpr (Row::kPositionalReferenceId) {
    RegisterArgumentList(*this, {"refid"});
  } else {
    RegisterArgumentList(*this, {});
  }
}

template <class Derived, class Row>
void VizElementListing<Derived, Row>::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  AppendContainerElements((productStructure.*Row::kContainers)(), ContainerSelection{refid_, Row::kFirstMatchOnly},
                          typename Row::Lists{}, returnValue_);
}

}  // namespace Tarv::Qex
