// The VizElement type: its dump item by item for every element kind, with and without container,
// and its read-only properties "refid" and "id".
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "support/DumpItems.h"
#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"
#include "types/VizElementType.h"

namespace {

using namespace ZOLVizCore;
using support::DumpItems;
using Tarv::Qex::VizElementHolder;
using Tarv::Qex::VizElementType;

/// A product structure with a visualization container (reference ID 7) and a PMI container
/// (reference ID 8) that knows the semantic record of the mechanical ID "M1".
class VizElementDump : public testing::Test {
 protected:
  // The first number is the key by which an entry names a container, the second is the reference
  // ID. Viz(1) in the product structure test therefore leads to reference ID 7.
  VizElementDump() {
    viz_ = &builder_.VizContainer(1, 7);
    pmi_ = &builder_.PMIContainer(2, 8);
    // Only "M1" gets a record. Other mechanical IDs, such as "M2" below, have nothing to look up
    // in this container.
    auto record = std::make_unique<SemanticPMI>();
    record->id = L"S1";
    record->name = L"Flatness";
    record->label = L"F";
    pmi_->AddSemanticPMI(L"M1", std::move(record));
  }

  // Either pointer may be null. Both go unchanged into a temporary holder, so each test decides
  // which half of the pair is present.
  static DumpData Dump(VizElement* element, AVizContainer* container) {
    return VizElementType::GetInstance().GetDumpData(VizElementHolder(element, container));
  }

  /// A mesh with two faces and three edges.
  VizMesh* Mesh() {
    // The face and edge counts, the ID 5 and the visual ID "v5" are repeated literally in the
    // expected items, so changing them here means changing those tests too. The mesh is moved into
    // viz_, and callers get a plain pointer that they must not delete. Each call adds another
    // mesh.
    auto mesh = std::make_unique<VizMesh>();
    mesh->AddFace(std::make_unique<VizFace>());
    mesh->AddFace(std::make_unique<VizFace>());
    for (int i = 0; i < 3; ++i) mesh->AddEdge(std::make_unique<VizEdge>());
    mesh->SetID(5);
    mesh->SetVisualID(L"v5");
    return viz_->AddMesh(std::move(mesh));
  }

  // The three corners give one triangular face, and the last argument is the ID. Together with the
  // type "Note" this yields "Note M1: 1 faces, 0 texts, 0 edges" for the mechanical ID "M1".
  VizPMI* Pmi(const std::wstring& mechanicalId) {
    auto pmi = support::TrianglePMI(mechanicalId, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 9);
    pmi->SetPMIType(L"Note");
    return pmi_->AddPMI(std::move(pmi));
  }

  // The two pointers below refer to containers obtained from this builder, so they are usable only
  // while it lives.
  support::ProductStructureBuilder builder_;
  VizContainer* viz_ = nullptr;
  VizPMIContainer* pmi_ = nullptr;
};

// Element and container are reported independently: a null element still lets the container give
// its name and RefID, while a null container drops the RefID item altogether.
TEST_F(VizElementDump, NullPointersDumpAsNull) {
  support::ExpectItems(Dump(nullptr, nullptr), {{"Type", L"NULL"}, {"Container", L"NULL"}});
  support::ExpectItems(Dump(nullptr, viz_), {{"Type", L"NULL"}, {"Container", L"VizContainer"}, {"RefID", 7}});
  // The same items as text: the type name, then "name = value" pairs separated by commas inside
  // braces.
  auto text = VizElementType::CreateWeakValue(VizElementHolder());
  EXPECT_EQ(VizElementType::GetInstance().DumpUsingWeakValue(text), L"VizElement {Type = NULL, Container = NULL}");
}

// The container items stand between the common ones and the counts of the kind, and this order
// holds for the other kinds too.
TEST_F(VizElementDump, AMeshWithoutContainerGivesItsItemsAndNullContainer) {
  support::ExpectItems(
      Dump(Mesh(), nullptr),
      {{"Type", L"Mesh"}, {"ID", 5}, {"VisualID", L"v5"}, {"Container", L"NULL"}, {"NFaces", 2}, {"NEdges", 3}});
}

// The optional items belong between VisualID and Container, so the expected list is put together
// from a fixed head, a varying middle and a fixed tail.
TEST_F(VizElementDump, ColourAndHiddenAttributeAppearOnlyWhenSet) {
  VizMesh* mesh = Mesh();
  const DumpItems head = {{"Type", L"Mesh"}, {"ID", 5}, {"VisualID", L"v5"}};
  const DumpItems tail = {{"Container", L"VizContainer"}, {"RefID", 7}, {"NFaces", 2}, {"NEdges", 3}};
  // Each call dumps the same mesh again, so the setters between the calls build on one another and
  // their order matters.
  auto expect = [&](DumpItems middle) {
    DumpItems all = head;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), tail.begin(), tail.end());
    support::ExpectItems(Dump(mesh, viz_), all);
  };
  expect({});
  mesh->SetColor({1, 2, 3, 4});
  expect({{"Color", L"R = 1, G = 2, B = 3, A = 4"}});
  // A hidden attribute of false is still a set attribute: the item appears with the value false,
  // unlike in the first dump, where nothing had been set.
  mesh->SetHidden(false);
  expect({{"Color", L"R = 1, G = 2, B = 3, A = 4"}, {"Hidden Attribute", false}});
  // Clearing the colour removes its item again and leaves the hidden attribute alone, which shows
  // that the two are independent.
  mesh->ClearColor();
  mesh->SetHidden(true);
  expect({{"Hidden Attribute", true}});
}

TEST_F(VizElementDump, TheIdShowsItsLow32BitsAsASignedInt) {
  VizMesh* mesh = Mesh();
  // The shown value is the low half read as two's complement. For 0x180000005 that half is
  // 0x80000005, or 2147483653, and subtracting 4294967296 gives -2147483643. The smallest int is
  // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  const struct {
    std::uint64_t id;
    int shown;
  } cases[] = {{0, 0},
               {2147483647u, 2147483647},
               {2147483648u, -2147483647 - 1},
               {0xFFFFFFFFu, -1},
               {0x100000005u, 5},
               {0x180000005u, -2147483643}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    mesh->SetID(c.id);
    const auto items = support::ItemsOf(Dump(mesh, nullptr));
    // Stops the test before items[1] is read from a list that is too short. The ID is the second
    // item, after Type.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[1], (std::pair<std::string, DumpData::Value>{"ID", c.shown}));
  }
}

TEST_F(VizElementDump, APmiShowsItsSemanticInformationOnlyFromItsPmiContainer) {
  VizPMI* known = Pmi(L"M1");
  VizPMI* unknown = Pmi(L"M2");
  // The graphical text comes from the PMI itself, so it is the same whichever container is passed.
  const std::wstring graphical = L"Note M1: 1 faces, 0 texts, 0 edges";
  const DumpItems head = {{"Type", L"PMI"}, {"ID", 9}, {"VisualID", L""}};
  auto with = [&](DumpItems rest) {
    DumpItems all = head;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The record is found by the mechanical ID "M1", and its three fields become one value with a
  // line for each.
  support::ExpectItems(Dump(known, pmi_), with({{"Container", L"VizPMIContainer"},
                                                {"RefID", 8},
                                                {"GraphicalInformation", graphical},
                                                {"SemanticInformation", L"ID - S1\nName - Flatness\nLabel - F"}}));
  // Without a container there is nowhere to look for the record, so the item is left out rather
  // than shown empty.
  support::ExpectItems(Dump(known, nullptr), with({{"Container", L"NULL"}, {"GraphicalInformation", graphical}}));
  // A visualization container does not supply the record either, although pmi_ holds one for this
  // very PMI.
  support::ExpectItems(Dump(known, viz_),
                       with({{"Container", L"VizContainer"}, {"RefID", 7}, {"GraphicalInformation", graphical}}));
  // The right container without a record for "M2" also leaves the item out.
  support::ExpectItems(Dump(unknown, pmi_), with({{"Container", L"VizPMIContainer"},
                                                  {"RefID", 8},
                                                  {"GraphicalInformation", L"Note M2: 1 faces, 0 texts, 0 edges"}}));
}

TEST_F(VizElementDump, EachKindAddsItsOwnCounts) {
  // The line wire comes with one edge, and the edge added next makes the expected NEdges 2.
  VizWire* wire = viz_->AddWire(support::LineWire({0, 0, 0}, {1, 0, 0}));
  wire->AddEdge(std::make_unique<VizEdge>());
  // The three calls add one point, two points and none. NPointSets is 3 because it counts the
  // sets, the empty one included, and not the points.
  auto points = std::make_unique<VizPointSet>();
  points->AddPointSet({0, 0, 0});
  points->AddPointSet({1, 1, 1, 2, 2, 2});
  points->AddPointSet({});
  VizPointSet* pointSet = viz_->AddPointSet(std::move(points));
  auto faceOwner = std::make_unique<VizFace>();
  // Twelve numbers are four vertices and the six below are two normals. NVertices and NNormals
  // give the count of numbers, 12 and 6, not of points.
  faceOwner->SetVertices({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
  faceOwner->SetNormals({0, 0, 1, 0, 0, 1});
  faceOwner->AddPolygon(std::make_unique<VizPolygon>(TRIANGLE_LIST, std::vector<int>{0, 1, 2}));
  VizMesh* holder = Mesh();
  VizFace* face = holder->AddFace(std::move(faceOwner));
  // The polygon was moved into the face, so its address is fetched back from there.
  VizPolygon* polygon = face->GetPolygons().front();
  auto textOwner = std::make_unique<VizText>();
  textOwner->SetFontName(L"Arial");
  // 2.5 is exact in binary, so the float equals the expected double without a tolerance.
  textOwner->SetFontSize(2.5f);
  textOwner->SetText(L"R12");
  VizText* text = Pmi(L"M3")->AddText(std::move(textOwner));

  const struct {
    const char* name;
    VizElement* element;
    DumpItems items;
  } cases[] = {
      {"wire", wire, {{"NEdges", 2}}},
      {"point set", pointSet, {{"NPointSets", 3}}},
      {"face", face, {{"NPolygons", 1}, {"NNormals", 6}, {"NVertices", 12}}},
      {"text", text, {{"FontName", L"Arial"}, {"FontSize", 2.5}, {"Text", L"R12"}}},
      {"polygon (no items of its own)", polygon, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected Type is the element's own type ID widened character by character, which is
    // enough for plain ASCII names. ID 0 and an empty VisualID are what elements show when neither
    // was set.
    const std::string type = c.element->GetTypeID();
    DumpItems all = {
        {"Type", std::wstring(type.begin(), type.end())}, {"ID", 0}, {"VisualID", L""}, {"Container", L"NULL"}};
    all.insert(all.end(), c.items.begin(), c.items.end());
    support::ExpectItems(Dump(c.element, nullptr), all);
  }
}

TEST_F(VizElementDump, AnEdgeNamesItsLineType) {
  auto edgeOwner = std::make_unique<VizEdge>();
  // Four indices and nine coordinates give NIndices 4 and NVertices 9. They stay the same in every
  // case below, so only EdgeType varies.
  edgeOwner->SetIndices({0, 1, 2, 3});
  edgeOwner->SetVertices({0, 0, 0, 1, 0, 0, 1, 1, 0});
  VizEdge* edge = Mesh()->AddEdge(std::move(edgeOwner));
  // Only 1 to 3 have names. 0, the next value 4 and a negative value cover both sides of that
  // range and fall back to "Unknown".
  const struct {
    int lineType;
    const wchar_t* name;
  } cases[] = {{0, L"Unknown"}, {1, L"Polyline"}, {2, L"Loop"}, {3, L"Filled"}, {4, L"Unknown"}, {-1, L"Unknown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineType);
    edge->SetLineType(c.lineType);
    support::ExpectItems(Dump(edge, nullptr), {{"Type", L"Edge"},
                                               {"ID", 0},
                                               {"VisualID", L""},
                                               {"Container", L"NULL"},
                                               {"NIndices", 4},
                                               {"NVertices", 9},
                                               {"EdgeType", c.name}});
  }
}

TEST_F(VizElementDump, ViewsAndCapturesListTheirMembersFromMember1) {
  auto viewOwner = std::make_unique<VizView>();
  viewOwner->SetName(L"Front");
  // Members are numbered from 1 in the order they are added, so "M1" becomes Member1 and "M3"
  // becomes Member3.
  for (const wchar_t* member : {L"M1", L"M2", L"M3"}) viewOwner->AddMember(member);
  VizView* view = pmi_->AddView(std::move(viewOwner));
  auto captureOwner = std::make_unique<VizCapture>();
  captureOwner->SetName(L"Cap");
  captureOwner->AddMember(L"M9");
  VizCapture* capture = pmi_->AddCapture(std::move(captureOwner));

  // Type is not in this shared part because it comes first and differs between the view and the
  // capture.
  const DumpItems head = {{"ID", 0}, {"VisualID", L""}, {"Container", L"VizPMIContainer"}, {"RefID", 8}};
  DumpItems viewItems = {{"Type", L"View"}};
  viewItems.insert(viewItems.end(), head.begin(), head.end());
  viewItems.insert(viewItems.end(), {{"Description", L"View 'Front', 3 members, inactive"},
                                     {"Member1", L"M1"},
                                     {"Member2", L"M2"},
                                     {"Member3", L"M3"}});
  support::ExpectItems(Dump(view, pmi_), viewItems);

  DumpItems captureItems = {{"Type", L"Capture"}};
  captureItems.insert(captureItems.end(), head.begin(), head.end());
  captureItems.insert(captureItems.end(), {{"Description", L"Capture 'Cap', 1 members, inactive"}, {"Member1", L"M9"}});
  support::ExpectItems(Dump(capture, pmi_), captureItems);
}

TEST_F(VizElementDump, AProductStructureEntryAddsTheInstanceItems) {
  // The ID exceeds 32 bits, so its low half 3 is shown. ReferenceID 7 comes from container 1,
  // which the entry names itself, even though the dump gets a null container.
  builder_.Root(L"Wheel").Id(0x100000003u).Reference(L"WheelRef").Color(255, 0, 10).Viz(1);
  VizBridgeZolQex::VizPSEntry* entry = builder_.Current();
  entry->SetVisualID(L"w");
  // Color appears twice on purpose: once among the common element items with its alpha, and once
  // among the instance items in a different spelling without it.
  support::ExpectItems(Dump(entry, nullptr), {{"Type", L"PSEntry"},
                                              {"ID", 3},
                                              {"VisualID", L"w"},
                                              {"Color", L"R = 255, G = 0, B = 10, A = 0"},
                                              {"Container", L"NULL"},
                                              {"Name", L"Wheel"},
                                              {"ReferenceID", 7},
                                              {"ReferenceName", L"WheelRef"},
                                              {"IsPart", false},
                                              {"NumberOfChildren", 0},
                                              {"Hidden", false},
                                              {"Suppressed", false},
                                              {"HasColor", true},
                                              {"Color", L"R= 255 , G = 0, B = 10"},
                                              {"HasAlpha", false}});
}

// The read-only properties.

int Read(const VizElementHolder& holder, const std::string& name) {
  // The checks here are EXPECT and not ASSERT because ASSERT needs a function returning void.
  // After a failure the function goes on and may return 0.
  const auto property = VizElementType::GetInstance().GetStrongTypeProperty(name, &holder);
  EXPECT_TRUE(property.IsValid()) << name;
  std::shared_ptr<WeakValue> out;
  property.GetWeakValue(&holder, out);
  int value = 0;
  EXPECT_TRUE(out && ZOLCommandsNamespace::IntType::Extract(*out, value)) << name;
  return value;
}

TEST_F(VizElementDump, RefidAndIdAreMinusOneOnNullsAndReadTheLibraryOtherwise) {
  VizMesh* mesh = Mesh();
  // The low 32 bits are 0xFFFFFFFE, which reads as -2. That keeps a real ID apart from the -1 that
  // stands for a null element.
  mesh->SetID(0x2FFFFFFFEu);
  // Each property depends on one pointer only: refid on the container, id on the element. The two
  // half-filled holders show that one being null does not affect the other.
  const struct {
    const char* name;
    VizElementHolder holder;
    int refid;
    int id;
  } cases[] = {
      {"empty", VizElementHolder(), -1, -1},
      {"element only", VizElementHolder(mesh, nullptr), -1, -2},
      {"container only", VizElementHolder(nullptr, pmi_), 8, -1},
      {"both", VizElementHolder(mesh, viz_), 7, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.holder, "refid"), c.refid);
    EXPECT_EQ(Read(c.holder, "id"), c.id);
  }
}

TEST_F(VizElementDump, AssigningAPropertyTakesAnIntegerAndIgnoresIt) {
  VizElementHolder holder(Mesh(), viz_);
  for (const char* name : {"refid", "id"}) {
    SCOPED_TRACE(name);
    const auto property = VizElementType::GetInstance().GetStrongTypeProperty(name, &holder);
    const int before = Read(holder, name);
    // An integer is accepted and reported as success, yet the value read afterwards is the old
    // one. A string is refused even when it spells a number.
    EXPECT_TRUE(property.SetFromWeakValue(&holder, ZOLCommandsNamespace::CreateWeakValue(5)));
    EXPECT_EQ(Read(holder, name), before);
    EXPECT_FALSE(property.SetFromWeakValue(&holder, ZOLCommandsNamespace::CreateWeakValue(std::wstring(L"5"))));
    EXPECT_EQ(property.GetTypeName(), "Int");
  }
  // The holder must still point to the mesh added last, the one made at the top of this test. The
  // casts compare plain addresses, whatever the static types.
  EXPECT_EQ(static_cast<void*>(holder.element), static_cast<void*>(viz_->GetMeshes().back()));
  EXPECT_EQ(holder.container, viz_);
}

struct NameCollector : ZOLCommandsNamespace::IPropertyRegisterHelper {
  // Mutable because the interface declares the registering method const, while the collector has
  // to store the name.
  mutable std::vector<std::string> names;
  void RegisterPropertyName(const std::string& name) const override { names.push_back(name); }
};

TEST(VizElementProperties, AreListedInOrderWithTheirDescriptions) {
  const auto& type = VizElementType::GetInstance();
  // The old entries must be gone afterwards, which shows that the call replaces the contents of
  // both vectors instead of appending.
  std::vector<std::string> names = {"stale"};
  std::vector<std::wstring> descriptions = {L"stale"};
  type.GetPropertyNamesAndDescription(nullptr, names, descriptions);
  EXPECT_EQ(names, (std::vector<std::string>{"refid", "id"}));
  EXPECT_EQ(descriptions, (std::vector<std::wstring>{L"qex reference id", L"internal id"}));
  NameCollector collector;
  type.RegisterPropertiesWith(collector, nullptr);
  EXPECT_EQ(collector.names, names);
  // An unknown name gives a property that reports itself invalid, so callers have to test IsValid
  // before using it.
  EXPECT_FALSE(type.GetStrongTypeProperty("missing", nullptr).IsValid());
}

}  // namespace
