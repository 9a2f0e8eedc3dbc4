/*
 * Writes product structures to files, reads them back and compares, then saves single references
 * as part files and checks the result, the error text and what is left in the folder. All tests
 * work on the structure that Awkward builds, so a change to it shifts the indexes, IDs and counts
 * they expect. DocumentWriterTest gives each test its own temporary folder, and
 * SaveReferenceAsPart adds the structure, the services and the two output values that
 * HowToSaveVizReferenceAsPart fills. A saved part is judged by loading it again with
 * ReadProductStructureFile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "TarvQex/HowTo.h"
#include "TarvQex/QEXPluginOptions.h"
#include "ZOLQex/ZOLQexPolicy.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"
#include "support/ScopedPlatformState.h"
#include "support/TempDir.h"

namespace {

using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;

// Narrows character by character, so only ASCII survives as it was. Where a path is part of the
// expected text, both sides go through this function and so change alike.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// 9223372036854775813, which is above the signed 64-bit range and not exact as a double. An ID
// that passes through either type on its way to the file or back comes out different. The shift
// must work on an unsigned 64-bit value, hence the braces round the 1.
constexpr std::uint64_t kLargeId = (std::uint64_t{1} << 63) + 5;

/// A structure with the awkward cases: null items, shared and large IDs, instances that differ
/// from their reference row, containers sharing a reference ID, a null container.
std::unique_ptr<VizProductStructure> Awkward() {
  // The builder keeps a current entry: Root and Child move into the new entry, Up goes back to its
  // parent, and the setters between them apply to the current one.
  support::ProductStructureBuilder b;
  b.ProductName(L"Awkward \u00e9")
      .Property(VizBridgeZolQex::DocumentProperty::Comment, L"line 1\nline 2")
      .Property(VizBridgeZolQex::DocumentProperty::FileName, L"awkward.src")
      .MissingFile(L"a.qexps")
      .MissingFile(L"b.qexps");
  // Gives the roots null and Top, and under Top the children P1, null, P2 and Bare, at indexes 0
  // to 3. P1 and P2 share one ID but differ in reference name and links, so a single reference row
  // cannot describe both.
  b.NullRoot()
      .Root(L"Top")
      .Id(1)
      .Color(1, 2, 3)
      .Child(L"P1")
      .Id(kLargeId)
      .Reference(L"Part")
      .Part()
      .Viz(5)
      .PMI(5)
      .PartData(5)
      .Alpha(7)
      .Translate(1, 2, 3)
      .RenderId(11)
      .EntityId(12)
      .Hidden(false)
      .Up()
      .NullChild()
      .Child(L"P2")
      .Id(kLargeId)
      .Reference(L"Other name")
      .Part()
      .Viz(6)
      .Hidden()
      .Suppressed()
      .Up()
      .Child(L"Bare")
      .Id(3)
      .Up()
      .Up();
  // Container 6 carries reference ID 5, so two containers belong to the same reference.
  b.VizContainer(6, 5).AddMesh(support::SquareMesh(0, 0, 1, 1, 0, 61));
  b.VizContainer(5).AddMesh(support::TriangleMesh({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 51));
  // Lands at index 1 of the meshes of container 5, after the triangle, and must keep its place
  // when read back.
  b.VizContainer(5).AddMesh(nullptr);
  b.VizContainer(5).AddWire(support::LineWire({0, 0, 0}, {0.1, 0.2, 0.3}, 52), true);
  b.VizContainer(5).AddPointSet(support::Points({{1, 1, 1}, {2, 2, 2}}, 53));
  ZOLVizCore::VizPMIContainer& pmi = b.PMIContainer(5);
  pmi.AddPMI(support::TrianglePMI(L"M1", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 54));
  auto view = std::make_unique<ZOLVizCore::VizView>();
  view->SetName(L"V");
  view->AddMember(L"M1");
  pmi.AddView(std::move(view));
  pmi.AddCapture(std::make_unique<ZOLVizCore::VizCapture>());
  auto record = std::make_unique<ZOLVizCore::SemanticPMI>();
  record->id = L"S1";
  record->attributes[L"k"] = L"v";
  pmi.AddSemanticPMI(L"M1", std::move(record));
  // The key M2 with no record behind it must survive as a key with a null value, not vanish.
  pmi.AddSemanticPMI(L"M2", nullptr);
  // For key 5: 1 body, 6 faces, 12 edges and 8 vertices, the counts of a box.
  b.BRep(5, 1, 6, 12, 8);
  b.NullVizContainer(9);
  return b.Build();
}

// The test framework builds a new fixture for each test, so files written by one test are not seen
// by the next.
class DocumentWriterTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
  support::TempDir dir;
};

// Picks out the awkward values one by one and then compares whole texts. Both parts are needed: a
// value that the writer left out would be missing from both texts alike, and only the single
// checks would notice.
TEST_F(DocumentWriterTest, WrittenStructureReadsBackEqual) {
  const std::unique_ptr<VizProductStructure> original = Awkward();
  const std::wstring file = dir.File("awkward.qexps");
  std::wstring error;
  ASSERT_TRUE(VizBridgeZolQex::WriteProductStructureFile(*original, file, error)) << Narrow(error);
  std::unique_ptr<VizProductStructure> read = VizBridgeZolQex::ReadProductStructureFile(file, error);
  ASSERT_NE(read, nullptr) << Narrow(error);

  EXPECT_EQ(read->GetProductName(), L"Awkward \u00e9");
  EXPECT_EQ(read->GetComment(), L"line 1\nline 2");
  EXPECT_EQ(read->GetMissingFiles(), (std::vector<std::wstring>{L"a.qexps", L"b.qexps"}));
  ASSERT_EQ(read->GetChildren().size(), 2u);
  EXPECT_EQ(read->GetChildren()[0], nullptr);
  const VizPSEntry* top = read->GetChildren()[1];
  ASSERT_EQ(top->GetNumberOfChildren(), 4);
  EXPECT_EQ(top->GetChildren()[1], nullptr);
  const VizPSEntry* p1 = top->GetChildren()[0];
  const VizPSEntry* p2 = top->GetChildren()[2];
  EXPECT_EQ(p1->GetID(), kLargeId);
  EXPECT_EQ(p2->GetID(), kLargeId);
  EXPECT_EQ(p1->GetReferenceName(), L"Part");
  EXPECT_EQ(p2->GetReferenceName(), L"Other name");
  // Compares addresses: the entry must point at the container held by the structure, not at a copy
  // of it.
  EXPECT_EQ(p1->GetVizContainer(), read->GetAllVizContainers().at(5));
  EXPECT_EQ(p2->GetVizContainer(), read->GetAllVizContainers().at(6));
  EXPECT_EQ(p2->GetVizPMIContainer(), nullptr);  // overrides the reference row's PMI link
  EXPECT_EQ(read->GetAllVizContainers().at(6)->GetRefID(), 5);
  EXPECT_EQ(read->GetAllVizContainers().at(9), nullptr);
  // Starts as true so that the false below must come from GetHidden. P1 was given Hidden(false),
  // and that explicit value has to be told apart from a flag that was never set.
  bool hidden = true;
  EXPECT_TRUE(p1->GetHidden(hidden));
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(p2->IsHidden());
  EXPECT_TRUE(p2->IsSuppressed());
  // P1 was given an alpha of 7 and no colour, so the two must be kept as separate facts.
  EXPECT_TRUE(p1->HasAlpha());
  EXPECT_FALSE(p1->HasColor());
  EXPECT_EQ(p1->GetColor().a, 7);
  EXPECT_EQ(top->GetColor(), (ZOLVizCore::RGBAColor{1, 2, 3, 0}));
  ZOLVizCore::RenderId render;
  ASSERT_TRUE(p1->Get3DRenderID(render));
  EXPECT_EQ(render.GetValue(), 11u);
  EXPECT_EQ(read->GetAllVizContainers().at(5)->GetMeshes()[1], nullptr);
  // Vertices lie flat as x, y, z, so index 4 is the y of the wire's second point, (0.1, 0.2, 0.3).
  // The match is exact, so the float must not lose digits in the text.
  EXPECT_EQ(read->GetAllVizContainers().at(5)->GetDWWires()[0]->GetEdges()[0]->GetVertices()[4], 0.2f);
  const ZOLVizCore::VizPMIContainer* pmi = read->GetAllVizPMIContainers().at(5);
  ASSERT_EQ(pmi->GetSemanticPMIs().size(), 2u);
  EXPECT_EQ(pmi->GetSemanticPMIs().at(L"M2"), nullptr);
  EXPECT_EQ(pmi->GetSemanticPMIs().at(L"M1")->attributes.at(L"k"), L"v");
  EXPECT_EQ(read->GetAllVizPartContainers().at(5)->GetBRepCounts().edges, 12);

  // Everything else: the text of what was read is the text that was written.
  EXPECT_EQ(VizBridgeZolQex::WriteProductStructureText(*read), VizBridgeZolQex::WriteProductStructureText(*original));
}

TEST_F(DocumentWriterTest, UnwritablePathFails) {
  const std::unique_ptr<VizProductStructure> ps = Awkward();
  std::wstring error;
  const std::wstring file = dir.File("no-such-folder/x.qexps");
  EXPECT_FALSE(VizBridgeZolQex::WriteProductStructureFile(*ps, file, error));
  // rfind with position 0 looks only at the start, so this is a test for a prefix, and what
  // follows it in the message is left open.
  EXPECT_EQ(Narrow(error).rfind(Narrow(file) + ": cannot be written", 0), 0u) << Narrow(error);
}

// ---------------------------------------------------------------------------------------------
// Saving a reference as a part

class SaveReferenceAsPart : public DocumentWriterTest {
 protected:
  // Built anew for each test together with the members below. HowToSaveVizReferenceAsPart puts its
  // message in error and the path of a saved file in written.
  std::unique_ptr<VizProductStructure> ps = Awkward();
  VizBridgeZolQex::VizModelerServices services;
  std::wstring error;
  std::vector<std::wstring> written;
};

// No instance has the ID 5; it is the key of the containers that P1 links to. P1 therefore becomes
// the only root, its reference name Part becomes the product name, and the product name of the
// source goes into the source system.
TEST_F(SaveReferenceAsPart, WritesOnePartThatLoadsBackWithTheReferencesData) {
  const std::wstring file = dir.File("part.qexps");
  ASSERT_TRUE(Tarv::Qex::HowToSaveVizReferenceAsPart(5, *ps, services, nullptr, file, error, written)) << Narrow(error);
  EXPECT_EQ(written, std::vector<std::wstring>{file});

  std::unique_ptr<VizProductStructure> part = VizBridgeZolQex::ReadProductStructureFile(file, error);
  ASSERT_NE(part, nullptr) << Narrow(error);
  EXPECT_EQ(part->GetProductName(), L"Part");
  EXPECT_EQ(part->GetSourceSystem(), L"Awkward \u00e9");
  ASSERT_EQ(part->GetChildren().size(), 1u);
  const VizPSEntry* root = part->GetChildren()[0];
  EXPECT_EQ(root->GetInstanceName(), L"P1");
  EXPECT_EQ(root->GetID(), kLargeId);
  EXPECT_TRUE(root->IsPart());
  EXPECT_TRUE(root->HasAlpha());
  EXPECT_EQ(root->GetNumberOfChildren(), 0);
  // Of the containers 5, 6 and 9 just one is saved, although 6 has reference ID 5 as well.
  EXPECT_EQ(part->GetAllVizContainers().size(), 1u);  // only the reference's own containers
  const ZOLVizCore::VizContainer* viz = root->GetVizContainer();
  ASSERT_NE(viz, nullptr);
  const ZOLVizCore::VizContainer* source = ps->GetAllVizContainers().at(5);
  // The count is 2, with the null mesh included.
  ASSERT_EQ(viz->GetMeshes().size(), source->GetMeshes().size());
  // Compares the coordinates, since the loaded meshes are new objects with addresses of their own.
  EXPECT_EQ(viz->GetMeshes()[0]->GetFaces()[0]->GetVertices(), source->GetMeshes()[0]->GetFaces()[0]->GetVertices());
  EXPECT_EQ(viz->GetDWWires().size(), 1u);
  EXPECT_EQ(viz->GetPointSets()[0]->GetPointSets(), source->GetPointSets()[0]->GetPointSets());
  ASSERT_NE(root->GetVizPMIContainer(), nullptr);
  EXPECT_EQ(root->GetVizPMIContainer()->GetVizPMIs()[0]->GetMechanicalID(), L"M1");
  ASSERT_NE(root->GetVizPartContainer(), nullptr);
  EXPECT_EQ(root->GetVizPartContainer()->GetBRepCounts().faces, 6);
}

TEST_F(SaveReferenceAsPart, PolicyGivesTheModelerUnits) {
  // Must come before MakePolicy, as the policy takes its unit from the options when it is made.
  Tarv::Qex::QEXPluginOptions::Instance()->GetExportUnits().SetOrlo(ZOLQexLengthUnit_Inch);
  // MakePolicy hands over a raw pointer that the caller has to delete.
  std::unique_ptr<ZOLQexPolicy> policy(Tarv::Qex::QEXPluginOptions::Instance()->GetPolicy().MakePolicy());
  const std::wstring file = dir.File("inch.qexps");
  ASSERT_TRUE(Tarv::Qex::HowToSaveVizReferenceAsPart(5, *ps, services, policy.get(), file, error, written));
  std::unique_ptr<VizProductStructure> part = VizBridgeZolQex::ReadProductStructureFile(file, error);
  ASSERT_NE(part, nullptr) << Narrow(error);
  EXPECT_EQ(part->GetUnits(), L"Inch");
}

// 99 is neither an instance ID nor a container key. In the second call the reference exists and
// the folder does not, so the two messages can be told apart. Neither failure may add a path to
// written.
TEST_F(SaveReferenceAsPart, UnknownReferenceAndUnwritablePathFailWithAReadableText) {
  EXPECT_FALSE(Tarv::Qex::HowToSaveVizReferenceAsPart(99, *ps, services, nullptr, dir.File("x.qexps"), error, written));
  EXPECT_EQ(Narrow(error), "Reference 99 is not in the product structure.");
  const std::wstring bad = dir.File("missing/x.qexps");
  EXPECT_FALSE(Tarv::Qex::HowToSaveVizReferenceAsPart(5, *ps, services, nullptr, bad, error, written));
  EXPECT_EQ(Narrow(error), "Cannot write " + Narrow(bad) + " (the folder is missing or not writable).");
  EXPECT_TRUE(written.empty());
}

// The names in the folder, sorted.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // Takes in folders as well as files. The order of a directory_iterator is unspecified, so the
  // names have to be sorted before they can be compared with a fixed list.
  for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The old file is long on purpose: if the new text only covered its beginning, the remaining x
// characters would follow the document and spoil the read.
TEST_F(SaveReferenceAsPart, ASaveReplacesAnExistingFileWholeAndLeavesNoTemporaryFile) {
  const std::wstring file = dir.Write("part.qexps", std::string(100000, 'x'));
  ASSERT_TRUE(Tarv::Qex::HowToSaveVizReferenceAsPart(3, *ps, services, nullptr, file, error, written)) << Narrow(error);
  EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"part.qexps"});
  std::unique_ptr<VizProductStructure> part = VizBridgeZolQex::ReadProductStructureFile(file, error);
  ASSERT_NE(part, nullptr) << Narrow(error);
  EXPECT_EQ(part->GetChildren()[0]->GetInstanceName(), L"Bare");
}

TEST_F(SaveReferenceAsPart, AFailedSaveLeavesNoFileBehindAndWhatWasThereAsItWas) {
  // A folder in the way: it is refused, and stays as it was.
  std::filesystem::create_directory(dir.Path() / "taken.qexps");
  const std::wstring taken = dir.File("taken.qexps");
  EXPECT_FALSE(Tarv::Qex::HowToSaveVizReferenceAsPart(5, *ps, services, nullptr, taken, error, written));
  // Checks the message up to the bracket only, as the reason inside it is not pinned down here.
  EXPECT_EQ(Narrow(error).rfind("Cannot write " + Narrow(taken) + " (", 0), 0u) << Narrow(error);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "taken.qexps"));

  // A reference that is not there: an existing file is not touched.
  const std::wstring kept = dir.Write("kept.qexps", "old");
  EXPECT_FALSE(Tarv::Qex::HowToSaveVizReferenceAsPart(99, *ps, services, nullptr, kept, error, written));
  std::ifstream stream(std::filesystem::path(kept), std::ios::binary);
  // The empty braces stand for a default iterator, which marks the end of the stream.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "old");
  // Two failed saves, and the folder holds just what the test put there, so no temporary file is
  // left either.
  EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"kept.qexps", "taken.qexps"}));
  EXPECT_TRUE(written.empty());
}

// A hook that returns false makes the save fail with the hook's text as the error, and nothing is
// written.
TEST_F(SaveReferenceAsPart, AHookAnswersInPlaceOfTheWriting) {
  std::vector<std::wstring> paths;
  // The lambda holds the locals of this test by reference, so it must not be called once the test
  // has returned.
  Tarv::Qex::SetPartSaveHook([&](const Tarv::Qex::PartSaveRequest& request, std::wstring& text) {
    paths.push_back(request.path);
    EXPECT_EQ(request.refId, 5);
    EXPECT_EQ(request.ps, ps.get());
    EXPECT_EQ(request.services, &services);
    text = L"refused";
    return false;
  });
  EXPECT_FALSE(Tarv::Qex::HowToSaveVizReferenceAsPart(5, *ps, services, nullptr, dir.File("h.qexps"), error, written));
  EXPECT_EQ(Narrow(error), "refused");
  // One entry shows that the hook ran exactly once and was given the path unchanged.
  EXPECT_EQ(paths, std::vector<std::wstring>{dir.File("h.qexps")});
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// ID 3 belongs to Bare, which has no reference name and no containers. The save must find it
// through the instance alone and write a part without geometry.
TEST_F(SaveReferenceAsPart, ReferenceKnownOnlyByItsInstanceId) {
  const std::wstring file = dir.File("bare.qexps");
  ASSERT_TRUE(Tarv::Qex::HowToSaveVizReferenceAsPart(3, *ps, services, nullptr, file, error, written)) << Narrow(error);
  std::unique_ptr<VizProductStructure> part = VizBridgeZolQex::ReadProductStructureFile(file, error);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetChildren()[0]->GetInstanceName(), L"Bare");
  EXPECT_EQ(part->GetChildren()[0]->GetVizContainer(), nullptr);
}

}  // namespace
