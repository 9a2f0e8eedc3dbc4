#pragma once
/// The rows of the four visualization listings (RootCommands.def): the captures, annotation
/// views and graphical PMI of the PMI containers, and the meshes, wires and point sets of the
/// visualization containers, of one reference or of all, as VizElement values. Getters of the
/// family layer (framework/FamilyGetter.h) over the argument "refid": a negative one lists every
/// container; a run appends to the result.
#include <vector>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ContainerElementWalk.h"
#include "commands/document/ReferenceIdArgument.h"
#include "framework/ContentAccess.h"
#include "framework/FamilyCommand.h"
#include "types/StructureShare.h"
#include "types/VizElementHolder.h"
#include "types/VizVectorTypes.h"

namespace Tarv::Qex {

/// Lists the elements of `Lists` from the container map that `containers` returns.
template <auto containers, bool kFirstMatchOnly, class Lists>
struct ElementListingRow {
  using Value = std::vector<VizElementHolder>;
  using ValueType = VectorOfVizElementType;
  using Argument = ReferenceIdArgument;
  static void Read(int referenceId, std::vector<VizElementHolder>& result) {
    const VizBridgeZolQex::VizProductStructure& productStructure = RequireProductStructure(RequireQEXContent());
    AppendContainerElements((productStructure.*containers)(), ContainerSelection{referenceId, kFirstMatchOnly}, Lists{},
                            ShareOfStructure(&productStructure), result);
  }
};

/// The captures and the views: of one reference they list the first PMI container only.
template <class Lists>
struct FirstPMIContainerListingRow
    : ElementListingRow<&VizBridgeZolQex::VizProductStructure::GetAllVizPMIContainers, true, Lists> {
  static int ArgumentDefault() { return -1; }
  static constexpr ArgumentTexts kArgument{
      "refid", L"The Reference ID.",
      L"If not specified, returns all Views in the Product Structure. A value of 0 indicates Root level.",
      CommandBase::Optional, true};
};

struct GetVizCapturesRow : FirstPMIContainerListingRow<ElementLists<&ZOLVizCore::VizPMIContainer::GetCaptures>> {
  static constexpr FamilyTexts kTexts{
      "GetVizCaptures", L"Returns a list of Captures associated with the input Reference in the Product Structure.",
      L"A list of Captures."};
};

struct GetVizViewsRow : FirstPMIContainerListingRow<ElementLists<&ZOLVizCore::VizPMIContainer::GetViews>> {
  static constexpr FamilyTexts kTexts{
      "GetVizViews", L"Returns a list of Views associated with the input Reference in the Product Structure.",
      L"A list of Views."};
};

// "refid" is reachable by name only: the one argument list is empty.
struct GetVizPMIListRow : ElementListingRow<&VizBridgeZolQex::VizProductStructure::GetAllVizPMIContainers, false,
                                            ElementLists<&ZOLVizCore::VizPMIContainer::GetVizPMIs>> {
  static int ArgumentDefault() { return -1; }
  static constexpr FamilyTexts kTexts{
      "GetVizPMIList", L"Returns a list of the graphical PMI elements contained in the Product Structure.",
      L"A list of VizElements (generic graphic elements of PS)."};
  static constexpr ArgumentTexts kArgument{
      "refid", L"The Reference ID; if not specified, returns information from all References in the Product Structure.",
      nullptr, CommandBase::Optional, false};
};

struct GetVizGeometryRow
    : ElementListingRow<
          &VizBridgeZolQex::VizProductStructure::GetAllVizContainers, false,
          ElementLists<&ZOLVizCore::VizContainer::GetMeshes, &ZOLVizCore::VizContainer::GetDWMeshes,
                       &ZOLVizCore::VizContainer::GetWires, &ZOLVizCore::VizContainer::GetDWWires,
                       &ZOLVizCore::VizContainer::GetPointSets, &ZOLVizCore::VizContainer::GetDWPointSets>> {
  static int ArgumentDefault() { return -999; }
  static constexpr FamilyTexts kTexts{
      "GetVizGeometry",
      L"Returns a list of graphical data elements (mesh, wire, pointset) associated with the input Reference.",
      L"A list of graphical data elements (Mesh, Wire, PointSet)."};
  static constexpr ArgumentTexts kArgument{
      "refid", L"The Reference ID in the Product Structure; if not specified, returns elements from all references.",
      nullptr, CommandBase::Optional, true};
};

}  // namespace Tarv::Qex
