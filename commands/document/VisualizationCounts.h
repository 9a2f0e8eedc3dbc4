#pragma once
/// The visualization report and statistics: twin commands that count the meshes, wires, PMI,
/// faces, polygons, triangles, edges and texts of one reference or of all, and differ only in
/// the form of their result (a text report, a list of eight integers). One template over the
/// result, one row per command (RootCommands.def); each command counts on its own counters. The
/// template's members are defined in VisualizationCountMembers.h and instantiated with the root
/// module's other family members (commands/RootCommandFamilies.cpp).
#include <map>
#include <string>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ReferenceIdArgument.h"
#include "framework/FamilyCommand.h"

namespace Tarv::Qex {

/// The eight counters, in the order the commands keep them. Additions wrap as 32-bit signed
/// integers do.
struct VisualizationCounters {
  int faces = 0;
  int edges = 0;
  int texts = 0;
  int meshes = 0;
  int wires = 0;
  int polygons = 0;
  int pmis = 0;
  int triangles = 0;
};

/// Counts the visualization and PMI containers whose map key is "refid" (every container for a
/// negative "refid"), then hands the counters to the row's Build. Every list counts all its
/// entries, null ones included; only non-null entries are counted into. The counters start at
/// zero with the command and are never reset. A family template (framework/FamilyCommand.h)
/// with a state of its own: the counters.
template <class Derived, class Row>
class VisualizationCount : public FamilyCommand<Derived, Row> {
 public:
  ~VisualizationCount() override;

 protected:
  VisualizationCount();

  void CountVizContainers(const std::map<int, ZOLVizCore::VizContainer*>& containers);
  void CountVizPMIContainers(const std::map<int, ZOLVizCore::VizPMIContainer*>& containers);
  void CountMeshes(const std::vector<ZOLVizCore::VizMesh*>& meshes);
  void CountWires(const std::vector<ZOLVizCore::VizWire*>& wires);
  void CountPMIs(const std::vector<ZOLVizCore::VizPMI*>& pmis);
  void CountFaces(const std::vector<ZOLVizCore::VizFace*>& faces);
  void CountPolygons(const std::vector<ZOLVizCore::VizPolygon*>& polygons);
  void CountEdges(const std::vector<ZOLVizCore::VizEdge*>& edges);
  void CountTexts(const std::vector<ZOLVizCore::VizText*>& texts);

 private:
  void RunImpl() override;

  VisualizationCounters counters_;
};

/// Calls `use(label, count)` for the eight counts in the order of the report and the statistics:
/// meshes, wires, PMI, faces, polygons, triangles, edges, texts.
template <class Use>
void ForEachVisualizationCount(const VisualizationCounters& counters, Use&& use) {
  use(L"Meshes", counters.meshes);
  use(L"Wires", counters.wires);
  use(L"PMI", counters.pmis);
  use(L"Faces", counters.faces);
  use(L"Polygons", counters.polygons);
  use(L"Triangles", counters.triangles);
  use(L"Edges", counters.edges);
  use(L"Text", counters.texts);
}

/// What the rows share: the argument "refid", every reference unless given.
struct VisualizationCountRow {
  using Argument = ReferenceIdArgument;
  static int ArgumentDefault() { return -1; }
};

/// "GetVizDataReport": a header line and one tab-led line per count; each run replaces the text.
struct GetVisualizationReportRow : VisualizationCountRow {
  using Value = std::wstring;
  using ValueType = ZOLCommandsNamespace::WStringType;
  static constexpr FamilyTexts kTexts{
      "GetVizDataReport", L"Returns a report of the imported Visual Data of the Product Structure.", L"A text report."};
  static constexpr ArgumentTexts kArgument{
      "refid", L"The Reference ID; if not specified, returns information from all References in the Product Structure.",
      nullptr, CommandBase::Optional, true};
  static void Build(const VisualizationCounters& counters, int referenceId,
                    const VizBridgeZolQex::VizProductStructure& productStructure, Value& result);
};

/// "GetVizDataStatistics": the eight counts appended to the list.
struct GetVisualizationStatisticsRow : VisualizationCountRow {
  using Value = std::vector<int>;
  using ValueType = ZOLCommandsNamespace::VectorOfIntType;
  static constexpr FamilyTexts kTexts{
      "GetVizDataStatistics",
      L"Returns Visual Data information such as the number of meshes, wires, PMI, faces, polygons, triangles, edges, "
      L"and text that was imported in the Product Structure.",
      L"A list containing the number of meshes, wires, PMI, faces, polygons, triangles, edges, and text of the "
      L"specified Reference or Product Structure."};
  static constexpr ArgumentTexts kArgument{
      "refid", L"The Reference ID; if not specified, returns information for all References in the Product Structure.",
      nullptr, CommandBase::Optional, true};
  static void Build(const VisualizationCounters& counters, int referenceId,
                    const VizBridgeZolQex::VizProductStructure& productStructure, Value& result);
};

}  // namespace Tarv::Qex
