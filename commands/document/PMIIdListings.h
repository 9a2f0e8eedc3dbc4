#pragma once
/// The two ID listings of the PMI: the mechanical IDs of the graphical PMI and the IDs of the
/// semantic records. One template, one row per command. The template's members are defined in
/// PMIIdListingMembers.h, and instantiated and exported in PMIIdListings.cpp.
#include <string>
#include <vector>

#include "ZOLVizQex/VizProductStructure.h"
#include "commands/policy/FamilyCommand.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// Appends the IDs that the row's Append finds; a run never clears the result.
template <class Derived, class Row>
class PMIIdListing : public QEXCommandBase {
 public:
  ~PMIIdListing() override;

  QEX_EXPORTED_PROPERTY(PMIIdListing, std::vector<std::wstring>, ReturnValue, returnValue_);

 protected:
  PMIIdListing();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

/// Every graphical PMI's mechanical ID; equal IDs are all kept.
struct GetMechanicalIDsRow {
  static constexpr const char* kScriptName = "GetMechanicalIDs";
  static constexpr const wchar_t* kDescription =
      L"Returns a list of the Mechanical IDs for all PMI in the Product Structure.";
  static constexpr const wchar_t* kResultDescription = L"A list of Mechanical IDs.";
  static void Append(const VizBridgeZolQex::VizProductStructure& productStructure, std::vector<std::wstring>& ids);
};

/// Every semantic record's own ID field (not its key in the container).
struct GetSemanticPMIListRow {
  static constexpr const char* kScriptName = "GetSemanticPMIList";
  static constexpr const wchar_t* kDescription =
      L"Returns a list of the IDs of the semantic PMI contained in the Product Structure.";
  static constexpr const wchar_t* kResultDescription = L"A list of IDs.";
  static void Append(const VizBridgeZolQex::VizProductStructure& productStructure, std::vector<std::wstring>& ids);
};

QEX_EXPORTED_FAMILY_COMMAND(GetMechanicalIDs, PMIIdListing, GetMechanicalIDsRow);
QEX_EXPORTED_FAMILY_COMMAND(GetSemanticPMIList, PMIIdListing, GetSemanticPMIListRow);

}  // namespace Tarv::Qex
