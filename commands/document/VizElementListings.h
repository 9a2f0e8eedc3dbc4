#pragma once
/// The four visualization listings: the captures, annotation views and graphical PMI of the PMI
/// containers, and the meshes, wires and point sets of the visualization containers, of one
/// reference or of all. One template, one row per command. The template's members are defined
/// in VizElementListingMembers.h, and instantiated and exported in VizElementListings.cpp.
#include <vector>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ContainerElementWalk.h"
#include "commands/policy/FamilyCommand.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

/// Lists the elements of the row's lists, from the row's container map, as VizElement values.
/// A negative "refid" lists every container; a run appends to the result.
template <class Derived, class Row>
class VizElementListing : public QEXCommandBase {
 public:
  ~VizElementListing() override;

  QEX_EXPORTED_PROPERTY(VizElementListing, int, ReferenceId, refid_) = Row::kDefaultReferenceId;
  QEX_EXPORTED_PROPERTY(VizElementListing, std::vector<VizElementHolder>, ReturnValue, returnValue_);

 protected:
  VizElementListing();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

/// What the rows of the PMI-container listings share.
struct PMIContainerListingRow {
  static constexpr int kDefaultReferenceId = -1;
  static constexpr auto kContainers = &VizBridgeZolQex::VizProductStructure::GetAllVizPMIContainers;
};

/// The captures and the views: of one reference they list the first container only.
struct FirstContainerListingRow : PMIContainerListingRow {
  static constexpr const wchar_t* kReferenceIdDescription = L"The Reference ID.";
  static constexpr const wchar_t* kReferenceIdDetails =
      L"If not specified, returns all Views in the Product Structure. A value of 0 indicates Root level.";
  static constexpr bool kPositionalReferenceId = true;
  static constexpr bool kFirstMatchOnly = true;
};

struct GetVizCapturesRow : FirstContainerListingRow {
  static constexpr const char* kScriptName = "GetVizCaptures";
  static constexpr const wchar_t* kDescription =
      L"Returns a list of Captures associated with the input Reference in the Product Structure.";
  static constexpr const wchar_t* kResultDescription = L"A list of Captures.";
  using Lists = ElementLists<&ZOLVizCore::VizPMIContainer::GetCaptures>;
};

struct GetVizViewsRow : FirstContainerListingRow {
  static constexpr const char* kScriptName = "GetVizViews";
  static constexpr const wchar_t* kDescription =
      L"Returns a list of Views associated with the input Reference in the Product Structure.";
  static constexpr const wchar_t* kResultDescription = L"A list of Views.";
  using Lists = ElementLists<&ZOLVizCore::VizPMIContainer::GetViews>;
};

// "refid" is reachable by name only: the one argument list is empty.
struct GetVizPMIListRow : PMIContainerListingRow {
  static constexpr const char* kScriptName = "GetVizPMIList";
  static constexpr const wchar_t* kDescription =
      L"Returns a list of the graphical PMI elements contained in the Product Structure.";
  static constexpr const wchar_t* kReferenceIdDescription =
      L"The Reference ID; if not specified, returns information from all References in the Product Structure.";
  static constexpr const wchar_t* kReferenceIdDetails = nullptr;
  static constexpr const wchar_t* kResultDescription = L"A list of VizElements (generic graphic elements of PS).";
  static constexpr bool kPositionalReferenceId = false;
  static constexpr bool kFirstMatchOnly = false;
  using Lists = ElementLists<&ZOLVizCore::VizPMIContainer::GetVizPMIs>;
};

struct GetVizGeometryRow {
  static constexpr int kDefaultReferenceId = -999;
  static constexpr auto kContainers = &VizBridgeZolQex::VizProductStructure::GetAllVizContainers;
  static constexpr const char* kScriptName = "GetVizGeometry";
  static constexpr const wchar_t* kDescription =
      L"Returns a list of graphical data elements (mesh, wire, pointset) associated with the input Reference.";
  static constexpr const wchar_t* kReferenceIdDescription =
      L"The Reference ID in the Product Structure; if not specified, returns elements from all references.";
  static constexpr const wchar_t* kReferenceIdDetails = nullptr;
  static constexpr const wchar_t* kResultDescription = L"A list of graphical data elements (Mesh, Wire, PointSet).";
  static constexpr bool kPositionalReferenceId = true;
  static constexpr bool kFirstMatchOnly = false;
  using Lists = ElementLists<&ZOLVizCore::VizContainer::GetMeshes, &ZOLVizCore::VizContainer::GetDWMeshes,
                             &ZOLVizCore::VizContainer::GetWires, &ZOLVizCore::VizContainer::GetDWWires,
                             &ZOLVizCore::VizContainer::GetPointSets, &ZOLVizCore::VizContainer::GetDWPointSets>;
};

QEX_EXPORTED_FAMILY_COMMAND(GetVizCaptures, VizElementListing, GetVizCapturesRow);
QEX_EXPORTED_FAMILY_COMMAND(GetVizViews, VizElementListing, GetVizViewsRow);
QEX_EXPORTED_FAMILY_COMMAND(GetVizPMIList, VizElementListing, GetVizPMIListRow);
QEX_EXPORTED_FAMILY_COMMAND(GetVizGeometry, VizElementListing, GetVizGeometryRow);

}  // namespace Tarv::Qex
