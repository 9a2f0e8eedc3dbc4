// The PMI commands through the generic call path: the mechanical IDs and semantic record IDs in
// container and list order, the semantic record of one PMI from the first container that has
// one, and the highlighting of the first PMI with a mechanical ID with what the session's 3D
// renderer relates to it, with every message of their failure tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TarvCore/Renderer3D.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "types/VizElementType.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using Tarv::Qex::VizElementHolder;
using Tarv::Qex::VizElementType;
using ZOLCommandsNamespace::VectorOfWStringType;
using ZOLCommandsNamespace::WStringType;
using ZOLVizCore::RenderId;
using Texts = std::vector<std::wstring>;
using Log = std::vector<std::string>;

const std::wstring kNonAscii = L"\u00D8\u0141";  // narrowed to the bytes 0xD8 0x41

std::unique_ptr<ZOLVizCore::VizPMI> Pmi(const std::wstring& mechanicalId, const std::wstring& kind = L"",
                                        std::optional<std::uint64_t> renderId = std::nullopt,
                                        std::optional<std::uint64_t> entityId = std::nullopt) {
  auto pmi = std::make_unique<ZOLVizCore::VizPMI>();
  pmi->SetMechanicalID(mechanicalId);
  pmi->SetPMIType(kind);
  if (renderId) pmi->Set3DRenderID(RenderId(*renderId));
  if (entityId) pmi->SetEntityID(ZOLVizCore::EntityId(*entityId));
  return pmi;
}

std::unique_ptr<ZOLVizCore::SemanticPMI> Record(std::wstring id, std::wstring name, std::wstring label,
                                                std::map<std::wstring, std::wstring> attributes = {}) {
  auto record = std::make_unique<ZOLVizCore::SemanticPMI>();
  record->id = std::move(id);
  record->name = std::move(name);
  record->label = std::move(label);
  record->attributes = std::move(attributes);
  return record;
}

// PMI container 1: D1, a null PMI, DUP, an empty mechanical ID, Lower, a non-ASCII ID, and a
// capture; records for D1, a null record, and one whose ID differs from its key. Container 2 is
// null. Container 3: DUP again, SECOND (entity 301 only, which its MRB DW mesh draws as render
// ID 77), NOCONV (an entity nothing draws), NOENTITY (no IDs at all), NULLREC; records for D1 again and
// for SECOND, without attributes. Visualization container 4 holds a mesh.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakePMI() {
  support::ProductStructureBuilder builder;
  ZOLVizCore::VizPMIContainer& first = builder.PMIContainer(1);
  first.AddPMI(Pmi(L"D1", L"Dimension", 11, 101));
  first.AddPMI(nullptr);
  first.AddPMI(Pmi(L"DUP", L"", 12));
  first.AddPMI(Pmi(L"", L"Note", 13));
  first.AddPMI(Pmi(L"Lower", L"Datum", 14));
  first.AddPMI(Pmi(kNonAscii, L"", 15));
  first.AddCapture(std::make_unique<ZOLVizCore::VizCapture>())->AddMember(L"D1");
  first.AddSemanticPMI(L"D1", Record(L"S-D1", L"Length", L"10 mm", {{L"tolerance", L"0.1"}, {L"nominal", L"10"}}));
  first.AddSemanticPMI(L"NULLREC", nullptr);
  first.AddSemanticPMI(L"ZKEY", Record(L"S-OTHER", L"Other", L"O"));
  builder.NullPMIContainer(2);
  ZOLVizCore::VizPMIContainer& third = builder.PMIContainer(3);
  third.AddPMI(Pmi(L"DUP", L"", 31));
  third.AddPMI(Pmi(L"SECOND", L"", std::nullopt, 301));
  third.AddPMI(Pmi(L"NOCONV", L"", std::nullopt, 302));
  third.AddPMI(Pmi(L"NOENTITY"));
  third.AddPMI(Pmi(L"NULLREC"));
  ZOLVizCore::VizMesh* drawn = third.AddMRBDWMesh(std::make_unique<ZOLVizCore::VizMesh>());
  drawn->SetEntityID(ZOLVizCore::EntityId(301));
  drawn->Set3DRenderID(RenderId(77));
  third.AddSemanticPMI(L"D1", Record(L"S-D1-again", L"Length", L"later"));
  third.AddSemanticPMI(L"SECOND", Record(L"S-2", L"N", L"L"));
  builder.VizContainer(4).AddMesh(std::make_unique<ZOLVizCore::VizMesh>());
  return builder.Build();
}

struct PMICommands : ::testing::Test {
  support::ScopedPlatformState state;
  support::ScopedSession session{MakePMI()};
  support::QexCommandCall call;

  ZOLVizCore::VizPMIContainer& Container(int key) const {
    return *session.ProductStructure()->GetAllVizPMIContainers().at(key);
  }
  VizElementHolder PmiHolder(int key, std::size_t index) const {
    return VizElementHolder(Container(key).GetVizPMIs().at(index), &Container(key));
  }
  Texts Semantic(const VizElementHolder& holder) const {
    return Read<VectorOfWStringType>(call("GetSemanticPMI", {{VizElementType::CreateWeakValue(holder)}, {}}));
  }
  Texts Highlight(const std::wstring& mechanicalId) const {
    return Read<VectorOfWStringType>(call("HighlightPMI", {{WStringType::CreateWeakValue(mechanicalId)}, {}}));
  }
  // The highlights recorded since `from`.
  std::vector<RenderId> HighlightedSince(std::size_t from) const {
    const auto& all = session.Session().GetHighlighted();
    return std::vector<RenderId>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
  }
  // The renderer's calls, the renderer request and the highlights, in order.
  Log HighlightCalls() const {
    Log calls;
    for (const std::string& entry : session.Log().Entries())
      if (entry.rfind("Renderer3D::", 0) == 0 || entry.rfind("Session::Highlight", 0) == 0 ||
          entry.rfind("Session::Get3DRenderer", 0) == 0)
        calls.push_back(entry);
    return calls;
  }
};

TEST_F(PMICommands, TheIdListingsFollowContainerKeyAndListOrderSkippingNulls) {
  EXPECT_EQ(Read<VectorOfWStringType>(call("GetMechanicalIDs")),
            (Texts{L"D1", L"DUP", L"", L"Lower", kNonAscii, L"DUP", L"SECOND", L"NOCONV", L"NOENTITY", L"NULLREC"}));
  // The records' own ID fields in each container's key order, not their keys.
  EXPECT_EQ(Read<VectorOfWStringType>(call("GetSemanticPMIList")), (Texts{L"S-D1", L"S-OTHER", L"S-D1-again", L"S-2"}));
}

TEST(PMIIdListings, AStructureWithoutPMIGivesEmptyListsAndARunAppends) {
  support::ScopedPlatformState state;
  support::QexCommandCall call;
  {
    support::ScopedSession session(support::ProductStructureBuilder().Build());
    EXPECT_TRUE(Read<VectorOfWStringType>(call("GetMechanicalIDs")).empty());
    EXPECT_TRUE(Read<VectorOfWStringType>(call("GetSemanticPMIList")).empty());
  }
  support::ScopedSession session(MakePMI());
  for (const auto& [script, perRun] : {std::pair{"GetMechanicalIDs", 10u}, std::pair{"GetSemanticPMIList", 4u}}) {
    SCOPED_TRACE(script);
    auto command = call.Prepare(script);
    command->Run();
    command->Run();
    EXPECT_EQ(Read<VectorOfWStringType>(support::ResultOf(*command)).size(), 2 * perRun);
  }
}

TEST_F(PMICommands, GetSemanticPMIGivesTheRecordOfTheFirstContainerThatHasOne) {
  const struct {
    const char* label;
    VizElementHolder holder;
    Texts expected;
  } rows[] = {
      {"attributes in key order",
       PmiHolder(1, 0),
       {L"ID - S-D1", L"Name - Length", L"Label - 10 mm", L"nominal - 10", L"tolerance - 0.1"}},
      // Container 1 has no record for SECOND; the one of container 3 serves.
      {"no attributes: three lines", PmiHolder(3, 1), {L"ID - S-2", L"Name - N", L"Label - L"}},
      {"the holder's container is not used",
       VizElementHolder(Container(3).GetVizPMIs().at(1), nullptr),
       {L"ID - S-2", L"Name - N", L"Label - L"}},
      {"a PMI of container 3 finds the record of container 1",
       VizElementHolder(Container(1).GetVizPMIs().at(0), &Container(3)),
       {L"ID - S-D1", L"Name - Length", L"Label - 10 mm", L"nominal - 10", L"tolerance - 0.1"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(Semantic(row.holder), row.expected);
  }
}

TEST_F(PMICommands, GetSemanticPMIFailures) {
  const ZOLVizCore::VizPMIContainer& first = Container(1);
  ZOLVizCore::VizContainer* geometry = session.ProductStructure()->GetAllVizContainers().at(4);
  const struct {
    const char* label;
    VizElementHolder holder;
    std::string expected;
  } rows[] = {
      {"null element", VizElementHolder(nullptr, &Container(1)), Expected(Failure::Runtime, "Input not a VizElement.")},
      {"capture", VizElementHolder(first.GetCaptures().at(0), &Container(1)), Expected(Failure::Plain, "Not a PMI")},
      {"mesh", VizElementHolder(geometry->GetMeshes().at(0), geometry), Expected(Failure::Plain, "Not a PMI")},
      {"no record", PmiHolder(1, 2), Expected(Failure::Runtime, "Could not find semantic PMI with ID \"DUP\"\n")},
      {"empty mechanical ID", PmiHolder(1, 3),
       Expected(Failure::Runtime, "Could not find semantic PMI with ID \"\"\n")},
      {"a null record is none", PmiHolder(3, 4),
       Expected(Failure::Runtime, "Could not find semantic PMI with ID \"NULLREC\"\n")},
      {"narrowed ID", PmiHolder(1, 5),
       Expected(Failure::Runtime, "Could not find semantic PMI with ID \"\xD8\x41\"\n")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(Thrown([&] { Semantic(row.holder); }), row.expected);
  }
}

// A PMI of a replaced structure is refused, even though the current structure has a record for
// its mechanical ID: after the null check, before the type check.
TEST_F(PMICommands, GetSemanticPMIRefusesAnElementOfAReplacedStructure) {
  const VizElementHolder oldPmi = PmiHolder(1, 0);  // D1
  const VizElementHolder oldCapture(Container(1).GetCaptures().at(0), &Container(1));
  support::ProductStructureBuilder other;
  other.PMIContainer(1).AddPMI(Pmi(L"D1"));
  other.PMIContainer(1).AddSemanticPMI(L"D1", Record(L"OTHER-SEM", L"Other", L"O"));
  session.Replace(other.Build());

  const std::string refused = Expected(Failure::Plain, "Input Element not in current document");
  EXPECT_EQ(Thrown([&] { Semantic(oldPmi); }), refused);
  EXPECT_EQ(Thrown([&] { Semantic(oldCapture); }), refused);
  EXPECT_EQ(Thrown([&] { Semantic(VizElementHolder()); }), Expected(Failure::Runtime, "Input not a VizElement."));
  EXPECT_EQ(Semantic(PmiHolder(1, 0)), (Texts{L"ID - OTHER-SEM", L"Name - Other", L"Label - O"}));
}

TEST_F(PMICommands, HighlightPMIHighlightsTheFirstMatchAndReturnsItsTooltip) {
  const struct {
    std::wstring mechanicalId;
    std::vector<RenderId> highlighted;
    std::wstring tooltip;
  } rows[] = {
      {L"D1", {RenderId(11)}, L"Dimension D1"},
      {L"DUP", {RenderId(12)}, L"PMI DUP"},  // the first in key and list order; container 3's is not
      {L"", {RenderId(13)}, L"Note "},       // an empty ID matches only the empty mechanical ID
      {kNonAscii, {RenderId(15)}, L"PMI " + kNonAscii},
      {L"SECOND", {RenderId(77)}, L"RenderId 77"},  // no render ID: its entity is converted
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.mechanicalId.begin(), row.mechanicalId.end()));
    const std::size_t before = session.Session().GetHighlighted().size();
    EXPECT_EQ(Highlight(row.mechanicalId), Texts{row.tooltip});
    EXPECT_EQ(HighlightedSince(before), row.highlighted);
  }
}

TEST_F(PMICommands, HighlightPMIAsksTheRendererInOrder) {
  session.Log().Clear();
  Highlight(L"D1");
  EXPECT_EQ(HighlightCalls(), (Log{"Session::Get3DRenderer(QEX)", "Renderer3D::GetRelatedRenderIds(11)",
                                   "Session::Highlight(11)", "Renderer3D::GetTooltip(11)"}));
  session.Log().Clear();
  Highlight(L"SECOND");
  EXPECT_EQ(HighlightCalls(),
            (Log{"Session::Get3DRenderer(QEX)", "Renderer3D::EntityToRenderId(301)",
                 "Renderer3D::GetRelatedRenderIds(77)", "Session::Highlight(77)", "Renderer3D::GetTooltip(77)"}));
}

TEST_F(PMICommands, HighlightPMIHighlightsEveryRelatedRenderIdOrNoneAndStillGivesTheTooltip) {
  TarvCore::Renderer3D& renderer = *session.Session().Get3DRenderer(TarvCore::ContentType::QEX);
  renderer.SetRelatedRenderIds(RenderId(11), {RenderId(11), RenderId(99), RenderId(12)});
  EXPECT_EQ(Highlight(L"D1"), Texts{L"Dimension D1"});
  EXPECT_EQ(HighlightedSince(0), (std::vector<RenderId>{RenderId(11), RenderId(99), RenderId(12)}));

  renderer.SetRelatedRenderIds(RenderId(11), {});  // GetRelatedRenderIds answers false
  renderer.SetTooltip(RenderId(11), L"registered tooltip");
  EXPECT_EQ(Highlight(L"D1"), Texts{L"registered tooltip"});
  EXPECT_EQ(HighlightedSince(3), std::vector<RenderId>{});
}

TEST_F(PMICommands, HighlightPMIFailures) {
  const struct {
    std::wstring mechanicalId;
    std::string expected;
  } rows[] = {
      {L"lower", Expected(Failure::Runtime, "Could not find PMI with ID \"lower\"\n")},  // letter case differs
      {L"D", Expected(Failure::Runtime, "Could not find PMI with ID \"D\"\n")},
      {L"\u00D8", Expected(Failure::Runtime, "Could not find PMI with ID \"\xD8\"\n")},
      {L"NOCONV", Expected(Failure::Runtime, "Could not convert to render ID")},
      {L"NOENTITY", Expected(Failure::Runtime, "Could not convert to render ID")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.mechanicalId.begin(), row.mechanicalId.end()));
    EXPECT_EQ(Thrown([&] { Highlight(row.mechanicalId); }), row.expected);
  }
  EXPECT_TRUE(session.Session().GetHighlighted().empty());
}

// The session and its 3D renderer are checked before the content; the other three commands
// report only the content access.
TEST(PMICommandsWithoutProductStructure, FailInTheirOrderOfChecks) {
  support::ScopedPlatformState state;
  support::QexCommandCall call;
  const CommandCall highlight{{WStringType::CreateWeakValue(L"D1")}, {}};
  const CommandCall semantic{{VizElementType::CreateWeakValue(VizElementHolder())}, {}};
  const std::string noContent = Expected(Failure::Runtime, "QEXContent not found.");
  const std::string noStructure = Expected(Failure::Runtime, "QEXContent does not have a valid Product Structure.");

  EXPECT_EQ(Thrown([&] { call("HighlightPMI", highlight); }), Expected(Failure::Runtime, "No session found."));
  for (const char* command : {"GetMechanicalIDs", "GetSemanticPMIList"})
    EXPECT_EQ(Thrown([&] { call(command); }), noContent) << command;
  EXPECT_EQ(Thrown([&] { call("GetSemanticPMI", semantic); }), noContent);  // before the element check
  {
    support::ScopedSession withoutContent;
    EXPECT_EQ(Thrown([&] { call("HighlightPMI", highlight); }), noContent);
    withoutContent.Session().Set3DRenderer(nullptr);
    EXPECT_EQ(Thrown([&] { call("HighlightPMI", highlight); }),
              Expected(Failure::Runtime, "No 3D Renderer found, cannot highlight!"));
  }
  support::ScopedSession withoutStructure(support::QexContentKind::WithoutProductStructure);
  EXPECT_EQ(Thrown([&] { call("HighlightPMI", highlight); }), noStructure);
  EXPECT_EQ(Thrown([&] { call("GetSemanticPMI", semantic); }), noStructure);
  for (const char* command : {"GetMechanicalIDs", "GetSemanticPMIList"})
    EXPECT_EQ(Thrown([&] { call(command); }), noStructure) << command;
}

}  // namespace
