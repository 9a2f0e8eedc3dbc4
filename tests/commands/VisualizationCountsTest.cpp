// The visualization report and statistics through the generic call path: the counting rules
// (null entries counted, polygons of type 0 or with fewer than three indices adding no
// triangles, index counts added), the DW and MRB DW lists in the same counters, the map key as
// the filter, the exact report text, counters that a run never resets, and a list of 100,000
// elements.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "support/MissingProductStructure.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "types/VizVectorTypes.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::ResultOf;
using support::Thrown;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::VectorOfIntType;
using ZOLCommandsNamespace::WStringType;
using ZOLVizCore::TriangleType;
using Counts = std::vector<int>;  // meshes, wires, PMI, faces, polygons, triangles, edges, texts

std::unique_ptr<ZOLVizCore::VizFace> Face(const std::vector<std::pair<TriangleType, int>>& polygons) {
  auto face = std::make_unique<ZOLVizCore::VizFace>();
  for (const auto& [type, indices] : polygons)
    face->AddPolygon(
        std::make_unique<ZOLVizCore::VizPolygon>(type, std::vector<int>(static_cast<std::size_t>(indices))));
  return face;
}

std::unique_ptr<ZOLVizCore::VizMesh> Mesh(const std::vector<std::pair<TriangleType, int>>& polygons, int edges = 0) {
  auto mesh = std::make_unique<ZOLVizCore::VizMesh>();
  mesh->AddFace(Face(polygons));
  for (int i = 0; i < edges; ++i) mesh->AddEdge(std::make_unique<ZOLVizCore::VizEdge>());
  return mesh;
}

std::unique_ptr<ZOLVizCore::VizWire> Wire(int edges) {
  auto wire = std::make_unique<ZOLVizCore::VizWire>();
  for (int i = 0; i < edges; ++i) wire->AddEdge(std::make_unique<ZOLVizCore::VizEdge>());
  return wire;
}

Counts Statistics(const support::QexCommandCall& call, const CommandCall& arguments = {}) {
  return Read<VectorOfIntType>(call("GetVizDataStatistics", arguments));
}

CommandCall Refid(int refid) { return {{IntType::CreateWeakValue(refid)}, {}}; }

TEST(VisualizationCounts, CountingRules) {
  using ZOLVizCore::TRIANGLE_LIST;
  using ZOLVizCore::TRIANGLE_NONE;
  using ZOLVizCore::TRIANGLE_STRIP;
  const struct {
    const char* label;
    std::function<void(support::ProductStructureBuilder&)> fill;
    Counts expected;
  } rows[] = {
      {"a null mesh and a mesh of one face with two polygons",
       [](auto& b) {
         b.VizContainer(1).AddMesh(nullptr);
         b.VizContainer(1).AddMesh(Mesh({{TRIANGLE_LIST, 4}, {TRIANGLE_NONE, 3}}));
       },
       {2, 0, 0, 1, 2, 4, 0, 0}},
      {"fewer than three indices add no triangles; other types add their index count",
       [](auto& b) {
         b.VizContainer(1).AddMesh(Mesh({{TRIANGLE_LIST, 2}, {TRIANGLE_STRIP, 5}, {TRIANGLE_LIST, 3}}));
       },
       {1, 0, 0, 1, 3, 8, 0, 0}},
      {"null faces and polygons are counted, not walked into",
       [](auto& b) {
         auto mesh = Mesh({{TRIANGLE_LIST, 3}});
         mesh->AddFace(nullptr);
         mesh->GetFaces()[0]->AddPolygon(nullptr);
         b.VizContainer(1).AddMesh(std::move(mesh));
       },
       {1, 0, 0, 2, 2, 3, 0, 0}},
      {"the DW and MRB DW lists go into the same mesh and wire counters",
       [](auto& b) {
         ZOLVizCore::VizContainer& viz = b.VizContainer(1);
         viz.AddMesh(Mesh({}, 1));
         viz.AddMesh(Mesh({}), true);
         viz.AddMesh(nullptr, true);
         viz.AddWire(Wire(2));
         viz.AddWire(Wire(1), true);
         ZOLVizCore::VizPMIContainer& pmi = b.PMIContainer(1);
         pmi.AddMRBDWMesh(Mesh({}));
         pmi.AddMRBDWWire(Wire(1));
         pmi.AddMRBDWWire(nullptr);
       },
       {4, 4, 0, 3, 0, 0, 5, 0}},
      {"PMI: their faces, texts and edges",
       [](auto& b) {
         auto pmi = std::make_unique<ZOLVizCore::VizPMI>();
         pmi->AddFace(Face({{TRIANGLE_LIST, 6}}));
         pmi->AddText(std::make_unique<ZOLVizCore::VizText>());
         pmi->AddText(nullptr);
         pmi->AddEdge(std::make_unique<ZOLVizCore::VizEdge>());
         b.PMIContainer(2).AddPMI(nullptr);
         b.PMIContainer(2).AddPMI(std::move(pmi));
       },
       {0, 0, 2, 1, 1, 6, 1, 2}},
      {"point sets and null containers are not counted",
       [](auto& b) {
         b.VizContainer(1).AddPointSet(std::make_unique<ZOLVizCore::VizPointSet>());
         b.VizContainer(1).AddPointSet(nullptr, true);
         b.NullVizContainer(2);
         b.NullPMIContainer(3);
       },
       {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  support::ScopedPlatformState state;
  support::QexCommandCall call;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    support::ProductStructureBuilder builder;
    row.fill(builder);
    support::ScopedSession session(builder.Build());
    EXPECT_EQ(Statistics(call), row.expected);
  }
}

// Key 5 of both maps says reference 50; key 6 says reference 5.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeKeyed() {
  support::ProductStructureBuilder builder;
  builder.ProductName(L"Keyed");
  builder.VizContainer(5, 50).AddMesh(Mesh({{ZOLVizCore::TRIANGLE_LIST, 3}}));
  builder.PMIContainer(5, 50).AddPMI(std::make_unique<ZOLVizCore::VizPMI>());
  builder.VizContainer(6, 5).AddWire(Wire(1));
  builder.PMIContainer(6, 5).AddMRBDWWire(Wire(2));
  return builder.Build();
}

TEST(VisualizationCounts, TheRefidSelectsTheMapKeyInBothMaps) {
  support::ScopedPlatformState state;
  support::ScopedSession session(MakeKeyed());
  support::QexCommandCall call;
  const struct {
    int refid;
    Counts expected;
  } rows[] = {
      {-1, {1, 2, 1, 1, 1, 3, 3, 0}}, {-7, {1, 2, 1, 1, 1, 3, 3, 0}}, {5, {1, 0, 1, 1, 1, 3, 0, 0}},
      {6, {0, 2, 0, 0, 0, 0, 3, 0}},  {50, {0, 0, 0, 0, 0, 0, 0, 0}},  // the containers' own reference IDs are not
                                                                       // asked
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.refid);
    EXPECT_EQ(Statistics(call, Refid(row.refid)), row.expected);
  }
  EXPECT_EQ(Statistics(call), rows[0].expected);
}

TEST(VisualizationCounts, TheReportIsAHeaderLineAndOneTabLedLinePerCount) {
  support::ScopedPlatformState state;
  support::ScopedSession session(MakeKeyed());
  support::QexCommandCall call;
  EXPECT_EQ(Read<WStringType>(call("GetVizDataReport")),
            L"VisuData Report : Product Structure : Keyed - Reference -1\n"
            L"\tNumber of Meshes 1\n"
            L"\tNumber of Wires 2\n"
            L"\tNumber of PMI 1\n"
            L"\tNumber of Faces 1\n"
            L"\tNumber of Polygons 1\n"
            L"\tNumber of Triangles 3\n"
            L"\tNumber of Edges 3\n"
            L"\tNumber of Text 0\n");
  EXPECT_EQ(Read<WStringType>(call("GetVizDataReport", Refid(6))),
            L"VisuData Report : Product Structure : Keyed - Reference 6\n"
            L"\tNumber of Meshes 0\n"
            L"\tNumber of Wires 2\n"
            L"\tNumber of PMI 0\n"
            L"\tNumber of Faces 0\n"
            L"\tNumber of Polygons 0\n"
            L"\tNumber of Triangles 0\n"
            L"\tNumber of Edges 3\n"
            L"\tNumber of Text 0\n");
}

// A fresh command gives exactly eight counts; running it again counts on, from where the first
// run left its counters, and the report replaces its text with the grown counts.
TEST(VisualizationCounts, ACommandsCountersAreNeverReset) {
  support::ScopedPlatformState state;
  support::ScopedSession session(MakeKeyed());
  support::QexCommandCall call;
  auto statistics = call.Prepare("GetVizDataStatistics");
  statistics->Run();
  EXPECT_EQ(Read<VectorOfIntType>(ResultOf(*statistics)), (Counts{1, 2, 1, 1, 1, 3, 3, 0}));
  statistics->Run();
  EXPECT_EQ(Read<VectorOfIntType>(ResultOf(*statistics)), (Counts{1, 2, 1, 1, 1, 3, 3, 0, 2, 4, 2, 2, 2, 6, 6, 0}));

  auto report = call.Prepare("GetVizDataReport", Refid(6));
  report->Run();
  report->Run();
  const std::wstring text = Read<WStringType>(ResultOf(*report));
  EXPECT_EQ(text.rfind(L"VisuData Report : ", 0), 0u);
  EXPECT_EQ(text.find(L"VisuData Report : ", 1), std::wstring::npos);
  EXPECT_NE(text.find(L"\tNumber of Wires 4\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"\tNumber of Edges 6\n"), std::wstring::npos);
}

TEST(VisualizationCounts, FailWithoutAProductStructure) {
  support::ScopedPlatformState state;
  support::QexCommandCall call;
  support::ForEachMissingProductStructure([&](const std::string& message) {
    for (const char* command : {"GetVizDataReport", "GetVizDataStatistics"}) {
      EXPECT_EQ(Thrown([&] { call(command); }), Expected(Failure::Runtime, message)) << command;
      EXPECT_EQ(Thrown([&] { call(command, Refid(3)); }), Expected(Failure::Runtime, message)) << command;
    }
  });
}

// 100,000 meshes of one triangle each and as many PMI: listed and counted in full.
TEST(VisualizationCounts, AHundredThousandElementsAreListedAndCounted) {
  constexpr int kCount = 100'000;
  support::ProductStructureBuilder builder;
  ZOLVizCore::VizContainer& viz = builder.VizContainer(1);
  ZOLVizCore::VizPMIContainer& pmis = builder.PMIContainer(1);
  for (int i = 0; i < kCount; ++i) {
    viz.AddMesh(Mesh({{ZOLVizCore::TRIANGLE_LIST, 3}}));
    pmis.AddPMI(std::make_unique<ZOLVizCore::VizPMI>());
  }
  support::ScopedPlatformState state;
  support::ScopedSession session(builder.Build());
  support::QexCommandCall call;
  EXPECT_EQ(Read<Tarv::Qex::VectorOfVizElementType>(call("GetVizGeometry")).size(), std::size_t{kCount});
  EXPECT_EQ(Read<Tarv::Qex::VectorOfVizElementType>(call("GetVizPMIList")).size(), std::size_t{kCount});
  EXPECT_EQ(Statistics(call), (Counts{kCount, 0, kCount, kCount, kCount, 3 * kCount, 0, 0}));
}

}  // namespace
