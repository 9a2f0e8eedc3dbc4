/*
 * Loads assembly documents through the session and its QEX loader and checks the product structure
 * that results, first for the example pump.qexps, then for documents and files that must be
 * refused. Data goes from a file on disk through Load into the session's content, and the tests
 * read the tree and the container maps from there. Two rules recur: a failed load leaves the
 * former structure in place, and a successful one replaces it and frees it once nothing shares it.
 * The depth test skips the session and works on text in memory.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "TarvCore/Document.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXContent.h"
#include "TarvQex/QexDocumentLoader.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "support/TempDir.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

using TarvCore::ContentType;
using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;

// Asks the session manager for the QEX loader for this file name and casts it to the concrete
// class. A reference cannot be null, so a missing or different loader is raised as an exception,
// which GoogleTest reports as a failure of the running test.
Tarv::Qex::QexDocumentLoader& Loader(const std::wstring& file) {
  auto* loader = dynamic_cast<Tarv::Qex::QexDocumentLoader*>(
      TarvCore::SessionMgr::Instance().GetContentLoader(ContentType::QEX, file));
  if (loader == nullptr) throw std::runtime_error("no document loader");
  return *loader;
}

// The name given to Loader only picks the loader and need not exist; the file to read goes to
// LoadContent. On failure, error holds the text the tests compare.
bool Load(support::ScopedSession& session, const std::wstring& file, std::wstring& error) {
  return session.Session().LoadContent(&Loader(L"x.qexps"), file, error, nullptr);
}

// Cuts each character down to a char, so the result is right for ASCII, which is what the expected
// error texts here consist of.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The good document of several tests. Its one instance name, A, is how they recognise the
// structure afterwards.
const std::string kMinimal = R"({"format": "qexps", "formatVersion": 1, "instances": [{"name": "A", "id": 1}]})";

class DocumentLoaderTest : public testing::Test {
 protected:
  // Members are destroyed in reverse order and after any session a test creates: the session goes
  // first, then the directory, then the platform state.
  support::ScopedPlatformState state;
  support::TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// The shipped example

class ExampleDocument : public DocumentLoaderTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may use ps and pump
  // without checking them for null. The names and counts they expect come from the example file,
  // so a change to it has to be carried over here.
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(Load(session, support::ExampleFile("pump.qexps"), error)) << Narrow(error);
    ps = session.ProductStructure();
    ASSERT_NE(ps, nullptr);
    ASSERT_EQ(ps->GetChildren().size(), 1u);
    pump = ps->GetChildren()[0];
  }

  // at throws for an index out of range, so a shorter tree fails the test instead of being read
  // past its end.
  const VizPSEntry* Child(const VizPSEntry* parent, std::size_t index) const { return parent->GetChildren().at(index); }

  support::ScopedSession session;
  // Both pointers are borrowed from the session and last only while its structure is not replaced.
  VizProductStructure* ps = nullptr;
  const VizPSEntry* pump = nullptr;
};

TEST_F(ExampleDocument, PropertiesAndMissingFiles) {
  EXPECT_EQ(ps->GetProductName(), L"Pump");
  EXPECT_EQ(ps->GetFormatType(), L"QEX assembly");
  EXPECT_EQ(ps->GetAuthor(), L"J. Example");
  EXPECT_EQ(ps->GetDocumentUnits(), L"Millimeter");
  EXPECT_EQ(ps->GetConfigurationName(), L"Default");
  EXPECT_EQ(ps->GetFileName(), support::ExampleFile("pump.qexps"));  // not in the file: the path loaded
  EXPECT_EQ(ps->GetMissingFiles(), std::vector<std::wstring>{L"gasket.qexps"});
  EXPECT_NE(session.Content()->GetModelerServices(), nullptr);
}

TEST_F(ExampleDocument, TreeOfThreeLevelsWithReferencesAndFlags) {
  EXPECT_EQ(pump->GetInstanceName(), L"Pump");
  EXPECT_FALSE(pump->IsPart());
  ASSERT_EQ(pump->GetNumberOfChildren(), 7);
  const VizPSEntry* rotor = Child(pump, 1);
  EXPECT_EQ(rotor->GetReferenceName(), L"Rotor");
  ASSERT_EQ(rotor->GetNumberOfChildren(), 3);
  const VizPSEntry* impeller1 = Child(rotor, 1);
  const VizPSEntry* impeller2 = Child(rotor, 2);
  // The ID belongs to the reference and not to the instance: both impellers have 22, so an ID
  // alone does not identify an entry.
  EXPECT_EQ(impeller1->GetID(), 22u);
  EXPECT_EQ(impeller2->GetID(), 22u);
  EXPECT_EQ(impeller2->GetReferenceName(), L"Impeller");
  EXPECT_TRUE(impeller2->IsPart());
  EXPECT_EQ(impeller1->GetVizContainer(), impeller2->GetVizContainer());  // one reference, two instances
  EXPECT_EQ(impeller1->GetProductStructure(), ps);
  EXPECT_TRUE(Child(pump, 4)->IsHidden());
  EXPECT_TRUE(Child(pump, 5)->IsSuppressed());
  EXPECT_FALSE(Child(pump, 3)->IsHidden());
}

TEST_F(ExampleDocument, ColoursAlphaAndTransforms) {
  const VizPSEntry* housing = Child(pump, 0);
  ASSERT_TRUE(housing->HasColor());
  ASSERT_TRUE(housing->HasAlpha());
  // Colour and alpha are asked for separately but come back in one RGBAColor, with 200 as the
  // alpha.
  EXPECT_EQ(housing->GetColor(), (ZOLVizCore::RGBAColor{140, 140, 150, 200}));
  EXPECT_FALSE(pump->HasColor());
  EXPECT_FALSE(pump->HasAlpha());

  const VizPSEntry* impeller2 = Child(Child(pump, 1), 2);
  double affine[3][3];
  double translation[3];
  impeller2->GetTransformation().GetAffine(affine);
  impeller2->GetTransformation().GetTranslation(translation);
  // With row vectors this is a quarter turn that takes (1, 0, 0) to (0, 1, 0); a transposed matrix
  // would swap the two signs. Whole numbers like these are exact in a double, so no tolerance is
  // needed.
  EXPECT_EQ(affine[0][1], 1.0);
  EXPECT_EQ(affine[1][0], -1.0);
  EXPECT_EQ(translation[2], 24.0);
  EXPECT_TRUE(pump->GetTransformation().IsIdentity());
}

TEST_F(ExampleDocument, GeometryContainers) {
  const auto& viz = ps->GetAllVizContainers();
  ASSERT_EQ(viz.size(), 5u);
  const ZOLVizCore::VizContainer* housing = viz.at(10);
  EXPECT_EQ(housing->GetRefID(), 10);
  ASSERT_EQ(housing->GetMeshes().size(), 1u);
  const ZOLVizCore::VizMesh* body = housing->GetMeshes()[0];
  EXPECT_EQ(body->GetID(), 101u);
  EXPECT_EQ(body->GetVisualID(), L"housing-body");
  EXPECT_EQ(body->GetFaces().size(), 2u);
  EXPECT_EQ(body->GetEdges().size(), 1u);
  EXPECT_EQ(body->GetFaces()[1]->GetPolygons()[0]->GetPolygonType(), ZOLVizCore::TRIANGLE_FAN);
  EXPECT_EQ(body->GetEdges()[0]->GetLineType(), 2);
  ZOLVizCore::RenderId render;
  // The ID arrives through the argument and counts only when the call returns true, hence the
  // ASSERT before it is read.
  ASSERT_TRUE(body->Get3DRenderID(render));
  EXPECT_EQ(render.GetValue(), 1001u);
  EXPECT_EQ(housing->GetWires().size(), 1u);
  EXPECT_EQ(viz.at(30)->GetDWWires().size(), 1u);
  const ZOLVizCore::VizContainer* sensor = viz.at(40);
  ASSERT_EQ(sensor->GetPointSets().size(), 1u);
  EXPECT_EQ(sensor->GetPointSets()[0]->GetPointSets().size(), 2u);
  // Starts as false so that the true checked below must have been written by GetHidden, whose
  // return value is a separate answer.
  bool hidden = false;
  EXPECT_TRUE(sensor->GetDWPointSets()[0]->GetHidden(hidden));
  EXPECT_TRUE(hidden);
}

TEST_F(ExampleDocument, PMICaptureViewsAndSemanticRecords) {
  // Each kind of container has its own map, so key 10 here, in the visualization map and in the
  // part map leads to three different objects.
  const ZOLVizCore::VizPMIContainer* pmi = ps->GetAllVizPMIContainers().at(10);
  ASSERT_EQ(pmi->GetVizPMIs().size(), 3u);
  EXPECT_EQ(pmi->GetVizPMIs()[0]->GetMechanicalID(), L"DIM-1");
  EXPECT_EQ(pmi->GetVizPMIs()[0]->GetTexts()[0]->GetText(), L"100 \u00b10.1");
  ASSERT_EQ(pmi->GetCaptures().size(), 1u);
  EXPECT_EQ(pmi->GetCaptures()[0]->GetMemberList(), (std::vector<std::wstring>{L"DIM-1", L"DAT-A"}));
  ASSERT_EQ(pmi->GetViews().size(), 2u);
  EXPECT_EQ(pmi->GetViews()[1]->GetName(), L"Top");
  ZOLVizCore::SemanticPMI* record = nullptr;
  // The lookup goes by the PMI's mechanical ID; the record has an ID of its own, SEM-DIM-1.
  ASSERT_TRUE(pmi->GetSemanticPMI(L"DIM-1", record));
  EXPECT_EQ(record->id, L"SEM-DIM-1");
  EXPECT_EQ(record->attributes.at(L"tolerance"), L"0.1");
  // The record for NOTE-1 sits in container 21, and a lookup does not reach beyond its own
  // container.
  EXPECT_FALSE(pmi->GetSemanticPMI(L"NOTE-1", record));
}

// The second PMI container repeats a mechanical ID, draws with MRB DW lists and holds a record
// without attributes and one for a PMI of the first container.
TEST_F(ExampleDocument, ASecondPMIContainerOfTheShaft) {
  const ZOLVizCore::VizPMIContainer* shaft = ps->GetAllVizPMIContainers().at(21);
  EXPECT_EQ(shaft->GetRefID(), 21);
  ASSERT_EQ(shaft->GetVizPMIs().size(), 2u);
  // Container 10 has a DIM-1 too, so a mechanical ID identifies a PMI only together with its
  // container.
  EXPECT_EQ(shaft->GetVizPMIs()[0]->GetMechanicalID(), L"DIM-1");
  EXPECT_EQ(shaft->GetVizMRBDWMeshes().size(), 1u);
  EXPECT_EQ(shaft->GetVizMRBDWWires().size(), 1u);
  ZOLVizCore::SemanticPMI* record = nullptr;
  ASSERT_TRUE(shaft->GetSemanticPMI(L"SURF-1", record));
  EXPECT_TRUE(record->attributes.empty());
  EXPECT_TRUE(shaft->GetSemanticPMI(L"NOTE-1", record));
  EXPECT_EQ(record->id, L"SEM-NOTE-1");
}

TEST_F(ExampleDocument, BRepCountsThroughTheModelerServices) {
  const auto& parts = ps->GetAllVizPartContainers();
  ASSERT_EQ(parts.size(), 5u);
  int bodies = 0, faces = 0, edges = 0, vertices = 0;
  const VizBridgeZolQex::VizModelerServices* services = session.Content()->GetModelerServices();
  // The four counters start at 0, are passed to both calls and are checked once after the second.
  EXPECT_TRUE(services->GetPartBREPStatistics(parts.at(10), &bodies, &faces, &edges, &vertices));
  EXPECT_TRUE(services->GetPartBREPStatistics(parts.at(30), &bodies, &faces, &edges, &vertices));
  EXPECT_EQ(bodies, 2);
  EXPECT_EQ(faces, 15);
  EXPECT_EQ(edges, 30);
  EXPECT_EQ(vertices, 20);
  EXPECT_FALSE(services->GetPartBREPStatistics(parts.at(40), &bodies, &faces, &edges, &vertices));  // no B-rep
  // A refused call must leave the counters as they were.
  EXPECT_EQ(bodies, 2);
}

// ---------------------------------------------------------------------------------------------
// Bad documents: nothing is half-loaded and the former product structure stays current

struct BadDocument {
  // The test's name is made from what, so it has to stay distinct among the rows even after spaces
  // and signs are replaced.
  const char* what;
  std::string text;
  const char* expected;  // part of the error text after the file name
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test.
class BadDocuments : public DocumentLoaderTest, public testing::WithParamInterface<BadDocument> {};

TEST_P(BadDocuments, FailNamingTheFileAndTheFaultAndKeepTheFormerStructure) {
  support::ScopedSession session;
  std::wstring error;
  ASSERT_TRUE(Load(session, dir.Write("good.qexps", kMinimal), error)) << Narrow(error);
  VizProductStructure* before = session.ProductStructure();
  // Taken before the bad load and read after it: the name must still be A, so the old tree may be
  // neither freed nor changed.
  const VizPSEntry* entry = before->GetChildren()[0];

  const std::wstring file = dir.Write("bad.qexps", GetParam().text);
  EXPECT_FALSE(Load(session, file, error));
  // The file name has to open the text, whereas the expected part may stand anywhere in it.
  EXPECT_EQ(Narrow(error).rfind(Narrow(file) + ": ", 0), 0u) << Narrow(error);
  EXPECT_NE(Narrow(error).find(GetParam().expected), std::string::npos) << Narrow(error);
  EXPECT_EQ(session.ProductStructure(), before);
  EXPECT_EQ(entry->GetInstanceName(), L"A");
}

std::string Doc(const std::string& body) { return R"({"format": "qexps", "formatVersion": 1, )" + body + "}"; }

INSTANTIATE_TEST_SUITE_P(
    Loader, BadDocuments,
    testing::Values(
        BadDocument{"malformed", "{\"format\": \"qexps\",\n \"formatVersion\": 1,\n \"instances\": [}",
                    "line 3, column"},
        BadDocument{"empty", "", "parse error"}, BadDocument{"not an object", "[1, 2]", "/: expected an object"},
        BadDocument{"other format", R"({"format": "other", "formatVersion": 1, "instances": []})",
                    "/format: expected \"qexps\""},
        BadDocument{"newer version", R"({"format": "qexps", "formatVersion": 2, "instances": []})",
                    "/formatVersion: unsupported version"},
        BadDocument{"no instances", Doc(R"("properties": {})"), "/: missing field \"instances\""},
        BadDocument{"no name", Doc(R"("instances": [{"id": 1}])"), "/instances/0: missing field \"name\""},
        BadDocument{"name of wrong type", Doc(R"("instances": [{"name": 5, "id": 1}])"),
                    "/instances/0/name: expected a string"},
        BadDocument{"negative id", Doc(R"("instances": [{"name": "A", "id": -1}])"),
                    "/instances/0/id: expected an unsigned integer"},
        BadDocument{
            "deep fault",
            Doc(R"("instances": [{"name": "A", "id": 1, "children": [null, {"name": "B", "id": 2, "children": [{"id": 3}]}]}])"),
            "/instances/0/children/1/children/0: missing field \"name\""},
        BadDocument{"unknown field", Doc(R"("instances": [{"name": "A", "id": 1, "childern": []}])"),
                    "/instances/0/childern: unknown field"},
        BadDocument{"link to no container", Doc(R"("instances": [{"name": "A", "id": 1, "visualization": 7}])"),
                    "/instances/0/visualization: no visualization container with key 7"},
        BadDocument{"duplicate container key",
                    Doc(R"("containers": {"visualization": [{"key": 3}, {"key": 3}]}, "instances": [])"),
                    "/containers/visualization/1/key: duplicate key 3"},
        BadDocument{"duplicate reference", Doc(R"("references": [{"id": 1}, {"id": 1}], "instances": [])"),
                    "/references/1/id: duplicate reference 1"},
        BadDocument{"colour out of range", Doc(R"("instances": [{"name": "A", "id": 1, "color": [300, 0, 0]}])"),
                    "/instances/0/color/0: expected an integer from 0 to 255"},
        BadDocument{
            "vertex not a number",
            Doc(R"("containers": {"visualization": [{"key": 1, "meshes": [{"faces": [{"vertices": [0, 1, "x"]}]}]}]}, "instances": [])"),
            "/containers/visualization/0/meshes/0/faces/0/vertices/2: expected a number"},
        BadDocument{
            "polygon type",
            Doc(R"("containers": {"visualization": [{"key": 1, "meshes": [{"faces": [{"polygons": [{"type": 7}]}]}]}]}, "instances": [])"),
            "/containers/visualization/0/meshes/0/faces/0/polygons/0/type"},
        BadDocument{"affine shape",
                    Doc(R"("instances": [{"name": "A", "id": 1, "transform": {"affine": [[1, 0], [0, 1], [0, 0]]}}])"),
                    "/instances/0/transform/affine/0: expected three numbers"},
        BadDocument{"bad UTF-8", Doc("\"instances\": [{\"name\": \"\xC3\x28\", \"id\": 1}]"), "UTF-8"},
        BadDocument{"key out of int range", Doc(R"("containers": {"part": [{"key": 4294967296}]}, "instances": [])"),
                    "/containers/part/0/key: expected a 32-bit integer"},
        BadDocument{"duplicate member", R"({"format": "nope", "format": "qexps", "formatVersion": 1, "instances": []})",
                    "/format: duplicate member \"format\""},
        BadDocument{
            "duplicate member deep",
            Doc(R"("instances": [null, {"name": "A", "id": 1, "children": [{"name": "B", "name": "C", "id": 2}]}])"),
            "/instances/1/children/0/name: duplicate member \"name\""},
        BadDocument{"fractional integer", Doc(R"("instances": [{"name": "A", "id": 1.5}])"),
                    "/instances/0/id: expected an unsigned integer"},
        BadDocument{
            "vertex beyond float range",
            Doc(R"("containers": {"visualization": [{"key": 1, "meshes": [{"faces": [{"vertices": [0, 1, 1e39]}]}]}]}, "instances": [])"),
            "/containers/visualization/0/meshes/0/faces/0/vertices/2: expected a number within the range of a float"},
        BadDocument{
            "point beyond float range",
            Doc(R"("containers": {"visualization": [{"key": 1, "pointSets": [{"points": [[0, -4e38, 0]]}]}]}, "instances": [])"),
            "/containers/visualization/0/pointSets/0/points/0/1: expected a number within the range of a float"},
        BadDocument{"translation beyond double range",
                    Doc(R"("instances": [{"name": "A", "id": 1, "transform": {"translation": [0, 1e400, 0]}}])"),
                    "number overflow parsing '1e400'"}),
    [](const testing::TestParamInfo<BadDocument>& param) {
      // GoogleTest takes only letters, digits and underscores in these names, so "no name" becomes
      // no_name. The cast is needed because isalnum is undefined for negative char values.
      std::string name = param.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(DocumentLoaderTest, MissingFileAndDirectoryAreRefused) {
  support::ScopedSession session;
  std::wstring error;
  // Only the path is formed; nothing is written there.
  const std::wstring missing = dir.File("nowhere.qexps");
  EXPECT_FALSE(Load(session, missing, error));
  EXPECT_EQ(Narrow(error), Narrow(missing) + ": cannot be opened (missing or unreadable)");
  EXPECT_FALSE(Load(session, dir.Path().wstring(), error));
  EXPECT_NE(Narrow(error).find("is a directory"), std::string::npos);
  EXPECT_EQ(session.Content(), nullptr);  // no content appears from a failed load
}

TEST_F(DocumentLoaderTest, WholeNumbersWithAFractionOrASignedZeroAndNullChildrenAreRead) {
  support::ScopedSession session;
  std::wstring error;
  // Whole numbers count as integers however they are spelled: 1.0 is ID 1, 2e1 is alpha 20 and -0
  // is 0, whereas the 1.5 among the bad documents is refused. Instance B links to container 3
  // before the containers member appears, so links must not depend on the order of members.
  ASSERT_TRUE(
      Load(session,
           dir.Write(
               "odd.qexps",
               Doc(R"("instances": [{"name": "A", "id": 1.0, "alpha": 2e1, "color": [-0, 1.0, 255.0], "children": null},
                                                                          {"name": "B", "id": -0, "visualization": 3.0, "children": [{"name": "C", "id": 7, "children": null}]}],
                                                           "containers": {"visualization": [{"key": 3.0, "refId": -0}]})")),
           error))
      << Narrow(error);
  const auto& roots = session.ProductStructure()->GetChildren();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->GetID(), 1u);
  EXPECT_EQ(roots[0]->GetColor().a, 20);
  EXPECT_EQ(roots[0]->GetColor().g, 1);
  // A null for children reads as an empty list.
  EXPECT_TRUE(roots[0]->GetChildren().empty());
  EXPECT_EQ(roots[1]->GetID(), 0u);
  ASSERT_NE(roots[1]->GetVizContainer(), nullptr);
  EXPECT_EQ(roots[1]->GetVizContainer()->GetRefID(), 0);
  ASSERT_EQ(roots[1]->GetChildren().size(), 1u);
  EXPECT_TRUE(roots[1]->GetChildren()[0]->GetChildren().empty());
}

TEST_F(DocumentLoaderTest, AnEmptyFileNameIsWrittenAndReadBackEmpty) {
  support::ScopedSession session;
  std::wstring error;
  // A fileName in the document wins over the path loaded, which steps in when the field is absent.
  // The writer therefore has to put out an empty name too, or the reload would show the path of
  // again.qexps.
  const std::wstring first = dir.Write("empty-name.qexps", Doc(R"("properties": {"fileName": ""}, "instances": [])"));
  ASSERT_TRUE(Load(session, first, error)) << Narrow(error);
  EXPECT_EQ(session.ProductStructure()->GetFileName(), L"");
  const std::string written = VizBridgeZolQex::WriteProductStructureText(*session.ProductStructure());
  ASSERT_TRUE(Load(session, dir.Write("again.qexps", written), error)) << Narrow(error);
  EXPECT_EQ(session.ProductStructure()->GetFileName(), L"");
  // Writing the reloaded structure must give the same text again, character for character.
  EXPECT_EQ(VizBridgeZolQex::WriteProductStructureText(*session.ProductStructure()), written);
}

// Only regular files are read, by their whole name, up to the size limit; each refusal names the
// file first and leaves the structure loaded before.
TEST_F(DocumentLoaderTest, NamesWithANulOtherKindsOfFilesAndOversizedFilesAreRefused) {
  support::ScopedSession session;
  std::wstring error;
  ASSERT_TRUE(Load(session, dir.Write("good.qexps", kMinimal), error)) << Narrow(error);
  const VizProductStructure* before = session.ProductStructure();

  std::vector<std::pair<std::wstring, std::string>> cases;
  // A call that takes a C string stops at the NUL and would open good.qexps, which exists, so the
  // refusal has to come from looking at the whole name.
  std::wstring withNul = dir.File("good.qexps");
  withNul += L'\0';
  withNul += L".qexps";
  cases.emplace_back(withNul, ": the file name holds a NUL character");
  const std::wstring large = dir.File("large.qexps");
  // Grows a small file to 268435457 bytes, one over the limit. The expected text shows that the
  // size is reported and not the content, which would not parse either.
  std::filesystem::resize_file(dir.Write("large.qexps", kMinimal), VizBridgeZolQex::kMaxDocumentBytes + 1);
  cases.emplace_back(large, ": holds more than 268435456 bytes, the most a document may hold");
#if !defined(_WIN32)
  const std::wstring fifo = dir.File("pipe.qexps");
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader that
  // simply opened it would hang.
  ASSERT_EQ(::mkfifo(std::filesystem::path(fifo).c_str(), 0600), 0);
  cases.emplace_back(fifo, ": is not a regular file (a device, a pipe or a socket)");
  const std::wstring endless = dir.File("endless.qexps");
  // The link leads to a device that delivers bytes without end, so reading up to the end would not
  // finish. What counts is the kind of the link's target, not the link itself.
  std::filesystem::create_symlink("/dev/zero", endless);
  cases.emplace_back(endless, ": is not a regular file (a device, a pipe or a socket)");
#endif
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(Narrow(file));
    EXPECT_FALSE(Load(session, file, error));
    std::wstring shown = file;
    // The message shows a NUL as a backslash and the digit 0. The replacement holds no NUL, so the
    // loop ends after one turn per NUL.
    for (std::size_t at = shown.find(L'\0'); at != std::wstring::npos; at = shown.find(L'\0'))
      shown.replace(at, 1, L"\\0");
    EXPECT_EQ(Narrow(error), Narrow(shown) + message);
    EXPECT_EQ(session.ProductStructure(), before);
  }
}

// The texts of faults stay small, however deep the fault or long the key.
TEST_F(DocumentLoaderTest, FaultTextsShortenLongPointers) {
  support::ScopedSession session;
  std::wstring error;
  std::string deep;
  const int depth = 200000;
  // Each level opens an object and its children array, closed again by "]}" below. The innermost
  // instance lacks a name, and its full pointer would repeat the 11 characters of /children/0
  // 200000 times, about 2.2 million characters.
  for (int i = 0; i < depth; ++i) deep += R"({"name": "n", "id": 1, "children": [)";
  deep += R"({"id": 2})";
  for (int i = 0; i < depth; ++i) deep += "]}";
  const std::string longKey(100000, 'k');
  const struct {
    const char* name;
    std::string text;
    std::string pointerStart;
    // Empty where only the start of the pointer is checked.
    std::string end;
  } cases[] = {
      {"deep instance", Doc(R"("instances": [)" + deep + "]"), "/instances/0/children/0/children/0",
       "/children/0/children/0: missing field \"name\""},
      {"long key", Doc(R"("instances": [{"name": "A", "id": 1, ")" + longKey + R"(": 1}])"), "/instances/0/kkk", ""},
      {"long duplicate", Doc(R"("instances": [], ")" + longKey + R"(": 1, ")" + longKey + R"(": 2)"), "/kkk", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring file = dir.Write("deep.qexps", c.text);
    EXPECT_FALSE(Load(session, file, error));
    // Skips the file name and the colon and space after it, so the length checked below does not
    // depend on the directory.
    const std::string text = Narrow(error).substr(Narrow(file).size() + 2);
    EXPECT_NE(text.find(c.pointerStart), std::string::npos) << text.substr(0, 300);
    // Marks the part cut from the middle. The beginning and, for the deep instance, the end have
    // to stay readable.
    EXPECT_NE(text.find(" left out)..."), std::string::npos) << text.substr(0, 300);
    if (!c.end.empty()) {
      ASSERT_GE(text.size(), c.end.size());
      EXPECT_EQ(text.substr(text.size() - c.end.size()), c.end) << text.substr(0, 300);
    }
    EXPECT_LT(text.size(), 1500u) << text.substr(0, 300);
  }
}

// ---------------------------------------------------------------------------------------------
// Reloading

TEST_F(DocumentLoaderTest, ReloadReplacesTheStructureAndFreesTheOldOneOnceNothingSharesIt) {
  support::ScopedSession session;
  std::wstring error;
  ASSERT_TRUE(Load(session, dir.Write("a.qexps", kMinimal), error));
  Tarv::Qex::QEXContent* content = session.Content();
  // A share, as a script value takes one, keeps the replaced structure readable.
  std::shared_ptr<const VizBridgeZolQex::VizProductStructure> share = session.ProductStructure()->shared_from_this();
  // Watches without owning, so expired turns true once the last owner lets go.
  const std::weak_ptr<const VizBridgeZolQex::VizProductStructure> watchOld = share;
  const VizPSEntry* old = share->GetChildren()[0];
  ASSERT_TRUE(Load(session, dir.Write("b.qexps", Doc(R"("instances": [{"name": "B", "id": 2}])")), error));
  EXPECT_EQ(session.Content(), content);  // the same content takes the new structure
  EXPECT_EQ(session.ProductStructure()->GetChildren()[0]->GetInstanceName(), L"B");
  // The old entry still points to its own structure, which lives on through share.
  EXPECT_NE(old->GetProductStructure(), session.ProductStructure());
  EXPECT_EQ(old->GetInstanceName(), L"A");  // still readable (checked by the sanitizer build)
  share.reset();
  EXPECT_TRUE(watchOld.expired());

  // Without a share the replaced structure goes at once.
  const std::weak_ptr<const VizBridgeZolQex::VizProductStructure> watchB = session.ProductStructure()->weak_from_this();
  ASSERT_TRUE(Load(session, dir.File("a.qexps"), error));
  // Holds only if neither the session nor the loader keeps an owner of the replaced structure
  // after the load.
  EXPECT_TRUE(watchB.expired());
  // A structure that no shared_ptr owns would give a watcher that is expired from the start; this
  // check shows that the session's structures are owned that way.
  EXPECT_FALSE(session.ProductStructure()->weak_from_this().expired());
}

TEST_F(DocumentLoaderTest, ProductStructureOnlySwitchHoldsForOneLoad) {
  support::ScopedSession session;
  Tarv::Qex::QexDocumentLoader& loader = Loader(L"x.qexps");
  // The switch sits on the loader object, so the loader is fetched once and used for both loads.
  // Loading uses the switch up: GetImportPSOnly is false afterwards, while LastLoadWasPSOnly tells
  // how the last load ran.
  loader.SetImportPSOnly(true);
  EXPECT_TRUE(loader.GetImportPSOnly());
  std::wstring error;
  ASSERT_TRUE(session.Session().LoadContent(&loader, support::ExampleFile("pump.qexps"), error, nullptr));
  EXPECT_TRUE(loader.LastLoadWasPSOnly());
  EXPECT_FALSE(loader.GetImportPSOnly());
  EXPECT_FALSE(session.ProductStructure()->GetAllVizContainers().empty());  // inline data is read all the same
  ASSERT_TRUE(session.Session().LoadContent(&loader, support::ExampleFile("pump.qexps"), error, nullptr));
  EXPECT_FALSE(loader.LastLoadWasPSOnly());
}

TEST_F(DocumentLoaderTest, LoadReplacesAContentOfAnotherClass) {
  // The session starts with a content of another class, so the load has to put a new one in its
  // place, unlike in the reload test, where the same content takes the new structure.
  support::ScopedSession session(support::QexContentKind::Foreign);
  std::wstring error;
  ASSERT_TRUE(Load(session, dir.Write("a.qexps", kMinimal), error));
  ASSERT_NE(session.Content(), nullptr);
  EXPECT_EQ(session.ProductStructure()->GetChildren().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Depth

TEST(DocumentDepth, HundredThousandLevelsLoadWalkWriteAndDestroyWithoutRecursion) {
  // One stack frame per level could exhaust the stack at this depth, so reader, ToString, writer
  // and destructors have to walk the tree with loops. The destructors of ps and again run at the
  // end of the test.
  constexpr int kDepth = 100000;
  std::string text = R"({"format": "qexps", "formatVersion": 1, "instances": [)";
  for (int i = 0; i < kDepth; ++i) text += R"({"name": "n", "id": 1, "children": [)";
  text += R"({"name": "leaf", "id": 2})";
  for (int i = 0; i < kDepth; ++i) text += "]}";
  text += "]}";

  std::wstring error;
  std::unique_ptr<VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureText(text, L"deep", error);
  ASSERT_NE(ps, nullptr) << Narrow(error);
  // The nested entries plus the leaf: 100000 + 1.
  EXPECT_EQ(ps->GetEntryCount(), static_cast<std::size_t>(kDepth) + 1);
  const VizPSEntry* entry = ps->GetChildren()[0];
  int depth = 0;
  // Follows the one child of each level; the leaf lies 100000 steps below the top entry.
  while (!entry->GetChildren().empty()) {
    entry = entry->GetChildren()[0];
    ++depth;
  }
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(entry->GetInstanceName(), L"leaf");
  EXPECT_FALSE(ps->ToString().empty());
  std::unique_ptr<VizProductStructure> again =
      VizBridgeZolQex::ReadProductStructureText(VizBridgeZolQex::WriteProductStructureText(*ps), L"again", error);
  ASSERT_NE(again, nullptr) << Narrow(error);
  EXPECT_EQ(again->GetEntryCount(), ps->GetEntryCount());
}

}  // namespace
