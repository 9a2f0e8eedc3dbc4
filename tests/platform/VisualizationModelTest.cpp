/*
 * Checks what the visualization classes report about themselves: type names, attributes that may
 * be unset, semantic records of PMI, and the text of a product structure. Elements and PMI
 * containers are made directly, while trees come from a chained builder. Each test creates its own
 * objects, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "support/ProductStructureBuilder.h"

namespace {

// Compares the name an instance reports with the static one of its class, then returns it so that
// the caller can check the literal too. T needs a default constructor, which is why the
// containers, made with an argument, are checked separately.
template <class T>
std::string TypeOf() {
  T element;
  EXPECT_EQ(element.GetTypeID(), T::TypeID());
  return element.GetTypeID();
}

TEST(VisualizationModel, TypeNamesOfTheElementClasses) {
  EXPECT_EQ(TypeOf<ZOLVizCore::VizMesh>(), "Mesh");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizWire>(), "Wire");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizPointSet>(), "PointSet");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizFace>(), "Face");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizEdge>(), "Edge");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizPolygon>(), "Polygon");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizText>(), "Text");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizPMI>(), "PMI");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizView>(), "View");
  EXPECT_EQ(TypeOf<ZOLVizCore::VizCapture>(), "Capture");
  EXPECT_EQ(ZOLVizCore::VizContainer(1).GetTypeID(), ZOLVizCore::VizContainer::TypeID());
  EXPECT_EQ(ZOLVizCore::VizPMIContainer(1).GetTypeID(), "VizPMIContainer");
  EXPECT_EQ(VizBridgeZolQex::VizPartContainer(1).GetTypeID(), "VizPartContainer");
  support::ProductStructureBuilder b;
  EXPECT_EQ(b.Root(L"A").Current()->GetTypeID(), VizBridgeZolQex::VizPSEntry::TypeID());
}

TEST(VisualizationModel, ElementAttributesStartUnsetAndAreKeptAsSet) {
  ZOLVizCore::VizMesh mesh;
  // Starts as true so that a getter that wrote false despite reporting "unset" would show. Later
  // the stored false must overwrite it.
  bool hidden = true;
  ZOLVizCore::RenderId render;
  ZOLVizCore::EntityId entity;
  EXPECT_FALSE(mesh.HasColor());
  EXPECT_FALSE(mesh.GetHidden(hidden));
  EXPECT_TRUE(hidden);  // untouched
  EXPECT_FALSE(mesh.Get3DRenderID(render));
  EXPECT_FALSE(mesh.GetEntityID(entity));
  // Does not fit in 32 bits: a narrower field would give back 5.
  mesh.SetID((std::uint64_t{1} << 32) + 5);
  mesh.SetColor({255, 0, 10, 128});
  mesh.SetHidden(false);
  mesh.Set3DRenderID(ZOLVizCore::RenderId(0));  // zero is a valid id, distinct from none
  EXPECT_EQ(mesh.GetID(), (std::uint64_t{1} << 32) + 5);
  EXPECT_EQ(mesh.GetColor(), (ZOLVizCore::RGBAColor{255, 0, 10, 128}));
  EXPECT_TRUE(mesh.GetHidden(hidden));
  EXPECT_FALSE(hidden);
  ASSERT_TRUE(mesh.Get3DRenderID(render));
  EXPECT_EQ(render.GetValue(), 0u);
  // Clearing goes back to "unset", not to "visible": the getter reports no value again.
  mesh.ClearHidden();
  EXPECT_FALSE(mesh.GetHidden(hidden));
}

TEST(VisualizationModel, SemanticRecordsByMechanicalId) {
  ZOLVizCore::VizPMIContainer container(3);
  auto record = std::make_unique<ZOLVizCore::SemanticPMI>();
  record->id = L"S1";
  record->name = L"Length";
  record->label = L"100";
  record->attributes = {{L"b", L"2"}, {L"a", L"1"}};
  container.AddSemanticPMI(L"M1", std::move(record));
  container.AddSemanticPMI(L"M2", nullptr);
  ZOLVizCore::SemanticPMI* found = nullptr;
  EXPECT_FALSE(container.GetSemanticPMI(L"M2", found));  // a null record counts as none
  // The lookup is case-sensitive, and neither failed lookup may leave a pointer behind.
  EXPECT_FALSE(container.GetSemanticPMI(L"m1", found));
  EXPECT_EQ(found, nullptr);
  ASSERT_TRUE(container.GetSemanticPMI(L"M1", found));
  EXPECT_EQ(found->id, L"S1");
  std::wstring text;
  ASSERT_TRUE(container.GetSemanticPMIAsString(L"M1", text));
  // The attributes were given as b, a but are listed as a, b: their order is by key, not by
  // insertion.
  EXPECT_EQ(text, L"ID - S1\nName - Length\nLabel - 100\na - 1\nb - 2");
  // The null record of M2 still takes an entry, although the lookup reports none.
  EXPECT_EQ(container.GetSemanticPMIs().size(), 2u);
}

// Calls describe the entry added last, and Up returns to its parent. NullChild does not descend,
// so C becomes a sibling of B without another Up.
TEST(VisualizationModel, ProductStructureText) {
  auto ps = support::ProductStructureBuilder()
                .ProductName(L"Engine")
                .Root(L"A")
                .Reference(L"Asm")
                .Id(1)
                .Child(L"B")
                .Id(2)
                .Part()
                .Hidden()
                .Up()
                .NullChild()
                .Child(L"C")
                .Id(3)
                .Suppressed()
                .Up()
                .Up()
                .Build();
  // The null child gets a line but is not counted. An entry without a reference shows its name in
  // the brackets, and one not marked as a part is an assembly even without children.
  EXPECT_EQ(ps->ToString(),
            L"Product Structure 'Engine': 3 instances\n"
            L"  A [Asm] id=1 assembly\n"
            L"    B [B] id=2 part hidden\n"
            L"    (null)\n"
            L"    C [C] id=3 assembly suppressed\n");
}

TEST(VisualizationModel, ProductStructureTextStaysLinearForDeepTrees) {
  // The root and 40 nested children make 41 levels. At two blanks a level, the limit of 32 allows
  // 64 blanks, so a run of 66 must not occur; unlimited indentation would make the text grow with
  // the square of the depth.
  support::ProductStructureBuilder b;
  b.Root(L"n");
  for (int i = 0; i < 40; ++i) b.Child(L"n");
  const std::wstring text = b.Build()->ToString();
  EXPECT_NE(text.find(L"(41) n [n]"), std::wstring::npos);  // depth 41 is shown in parentheses
  EXPECT_EQ(text.find(std::wstring(std::size_t{2} * 33, L' ')), std::wstring::npos);  // indentation stops at 32 levels
}

}  // namespace
