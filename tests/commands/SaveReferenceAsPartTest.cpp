// "SaveReferenceAsPart" through the generic call path: the path handed to the library, the
// policy made for the one call, the failures with their narrowed texts, and real parts that
// "LoadPS" reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TarvCore/SessionMgr.h"
#include "TarvQex/HowTo.h"
#include "TarvQex/QEXContent.h"
#include "TarvQex/QEXPluginOptions.h"
#include "ZOLCommands/Color24Type.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLQex/ZOLQexPolicy.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "support/TempDir.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using ZOLCommandsNamespace::BoolType;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::WStringType;

const std::string kPrefix = "Error: \"save of reference\" has failed :\n";

// What the library was asked, copied during the call.
struct SaveRequest {
  int refId = 0;
  const VizBridgeZolQex::VizProductStructure* ps = nullptr;
  const VizBridgeZolQex::VizModelerServices* services = nullptr;
  bool withPolicy = false;
  std::wstring policyUnits;
  std::wstring path;
};

struct SaveReferenceAsPart : ::testing::Test {
  support::ScopedPlatformState state;
  std::unique_ptr<support::ScopedSession> session = std::make_unique<support::ScopedSession>();
  support::QexCommandCall call;
  support::TempDir dir;
  std::vector<SaveRequest> requests;

  // Makes the library record each request and answer with `saved` and `text`.
  void Watch(bool saved = true, const std::wstring& text = L"") {
    Tarv::Qex::SetPartSaveHook([this, saved, text](const Tarv::Qex::PartSaveRequest& request, std::wstring& error) {
      SaveRequest seen{request.refId, request.ps, request.services, request.policy != nullptr, L"", request.path};
      if (request.policy) request.policy->GetOption("Export.Units.Orlo", seen.policyUnits);
      requests.push_back(seen);
      error = text;
      return saved;
    });
  }
  void LoadExample() const { call("LoadPS", {{WStringType::CreateWeakValue(support::ExampleFile("pump.qexps"))}, {}}); }
  std::shared_ptr<WeakValue> Save(int refId, const std::wstring& fileName) const {
    return call("SaveReferenceAsPart", {{IntType::CreateWeakValue(refId), WStringType::CreateWeakValue(fileName)}, {}});
  }
  static std::string Narrow(std::wstring text) {
    std::replace(text.begin(), text.end(), L'\\', L'/');
    return std::string(text.begin(), text.end());
  }
};

TEST_F(SaveReferenceAsPart, TheFileNameBecomesThePathHandedToTheLibrary) {
  LoadExample();
  Watch();
  const struct {
    const wchar_t* fileName;
    const wchar_t* directory;
    const wchar_t* path;
  } rows[] = {
      {L"C:\\parts\\a.prt", L"D:\\in", L"C:/parts/a.prt"},                // a drive letter's colon
      {L"\\\\server\\share\\a.prt", L"D:\\in", L"//server/share/a.prt"},  // two leading backslashes
      {L"//server/a.prt", L"D:\\in", L"//server/a.prt"},
      {L"sub\\a.prt", L"D:\\in", L"D:/in/sub/a.prt"},
      {L"abc:d.prt", L"D:\\in", L"D:/in/abc:d.prt"},  // the first colon at index 3: relative
      {L"a.prt", L"D:/in/", L"D:/in//a.prt"},         // the directory is used as it comes
      {L"", L"D:\\in", L"D:/in/"},
      {L"/abs/a.prt", L"D:\\in", L"D:/in//abs/a.prt"},  // one leading slash is no absolute name
      {L"\\a.prt", L"D:\\in", L"D:/in//a.prt"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Narrow(row.fileName));
    TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(row.directory);
    requests.clear();
    EXPECT_EQ(Read<WStringType>(Save(10, row.fileName)), L"Saved!");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, row.path);
  }
}

TEST_F(SaveReferenceAsPart, TheLibraryGetsTheReferenceIdUncheckedTheStructureItsServicesAndAPolicy) {
  LoadExample();
  Tarv::Qex::QEXPluginOptions::Instance()->GetExportUnits().SetOrlo(ZOLQexLengthUnit_Inch);
  Watch();
  EXPECT_EQ(Read<WStringType>(Save(12345, L"/x/a.qexps")), L"Saved!");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].refId, 12345);
  EXPECT_EQ(requests[0].ps, session->ProductStructure());
  EXPECT_EQ(requests[0].services, session->Content()->GetModelerServices());
  EXPECT_TRUE(requests[0].withPolicy);
  EXPECT_EQ(requests[0].policyUnits, L"Inch");

  Tarv::Qex::QEXPluginOptions::SetAvailable(false);
  EXPECT_EQ(Read<WStringType>(Save(10, L"/x/b.qexps")), L"Saved!");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[1].withPolicy);
}

TEST_F(SaveReferenceAsPart, FailuresInTheirOrderWithTheLibrarysTextNarrowed) {
  using support::QexContentKind;
  const struct {
    const char* what;
    void (*arrange)(SaveReferenceAsPart&);
    std::string thrown;
    std::size_t libraryCalls;
  } rows[] = {
      {"no session", [](SaveReferenceAsPart& t) { t.session.reset(); },
       Expected(Failure::Runtime, "QEXContent not found."), 0},
      {"no QEX content", [](SaveReferenceAsPart&) {}, Expected(Failure::Runtime, "QEXContent not found."), 0},
      {"modeler services without a product structure",
       [](SaveReferenceAsPart& t) {
         t.session.reset();
         t.session = std::make_unique<support::ScopedSession>(QexContentKind::WithoutProductStructure);
         t.session->Content()->SetModelerServices(std::make_unique<VizBridgeZolQex::VizModelerServices>());
       },
       Expected(Failure::Runtime, "QEXContent does not have a valid Product Structure."), 0},
      {"no modeler services",
       [](SaveReferenceAsPart& t) {
         t.LoadExample();
         t.session->Content()->SetModelerServices(nullptr);
       },
       Expected(Failure::Runtime, kPrefix), 0},
      {"the library fails",
       [](SaveReferenceAsPart& t) {
         t.LoadExample();
         t.Watch(false, L"disk \u0141 full \u00e9");
       },
       Expected(Failure::Runtime, kPrefix + "disk A full \xe9"), 1},
      {"the library fails without a text",
       [](SaveReferenceAsPart& t) {
         t.LoadExample();
         t.Watch(false);
       },
       Expected(Failure::Runtime, kPrefix), 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    session.reset();
    session = std::make_unique<support::ScopedSession>();
    Watch();
    requests.clear();
    row.arrange(*this);
    EXPECT_EQ(Thrown([&] { Save(10, L"part.qexps"); }), row.thrown);
    EXPECT_EQ(requests.size(), row.libraryCalls);
  }
}

TEST_F(SaveReferenceAsPart, AFailedSaveKeepsTheFormerResult) {
  LoadExample();
  Watch();
  auto command =
      CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), "SaveReferenceAsPart"),
                              {{IntType::CreateWeakValue(10), WStringType::CreateWeakValue(L"a.qexps")}, {}});
  auto result = [&] {
    std::shared_ptr<WeakValue> value;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", value);
    return Read<WStringType>(value);
  };
  command->Run();
  EXPECT_EQ(result(), L"Saved!");
  Watch(false, L"no");
  EXPECT_EQ(Thrown([&] { command->Run(); }), Expected(Failure::Runtime, kPrefix + "no"));
  EXPECT_EQ(result(), L"Saved!");
}

TEST_F(SaveReferenceAsPart, ASavedPartLoadsBackWithTheReferencesNameContainersAndColour) {
  LoadExample();
  const VizBridgeZolQex::VizProductStructure& source = *session->ProductStructure();
  const ZOLVizCore::VizContainer& sourceViz = *source.GetAllVizContainers().at(10);
  const std::size_t meshes = sourceViz.GetMeshes().size();
  const std::size_t wires = sourceViz.GetWires().size();
  const std::size_t pmis = source.GetAllVizPMIContainers().at(10)->GetVizPMIs().size();
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(dir.Path().wstring());
  EXPECT_EQ(Read<WStringType>(Save(10, L"housing.qexps")), L"Saved!");
  const std::wstring file = dir.File("housing.qexps");

  EXPECT_TRUE(Read<BoolType>(call("LoadPS", {{WStringType::CreateWeakValue(file)}, {}})));
  EXPECT_EQ(Read<WStringType>(call("GetProductName")), L"Housing");
  const auto roots = Read<Tarv::Qex::VectorOfVizInstanceType>(call("GetInstanceChildren"));
  ASSERT_EQ(roots.size(), 1u);
  const auto root = Tarv::Qex::VizInstanceType::CreateWeakValue(roots[0]);
  EXPECT_EQ(Read<WStringType>(call("GetInstanceName", {{root}, {}})), L"Housing");
  EXPECT_EQ(Read<WStringType>(call("GetInstanceReferenceName", {{root}, {}})), L"Housing");
  EXPECT_EQ(Read<ZOLCommandsNamespace::Color24Type>(call("GetInstanceColor", {{root}, {}})),
            ZOLCommandsNamespace::Color24(140, 140, 150));
  EXPECT_EQ(Read<IntType>(call("GetInstanceAlpha", {{root}, {}})), 200);
  EXPECT_EQ(Read<IntType>(call("GetInstanceReference", {{root}, {}})), 10);

  const VizBridgeZolQex::VizProductStructure& part = *session->ProductStructure();
  ASSERT_EQ(part.GetAllVizContainers().size(), 1u);
  EXPECT_EQ(part.GetAllVizContainers().at(10)->GetMeshes().size(), meshes);
  EXPECT_EQ(part.GetAllVizContainers().at(10)->GetWires().size(), wires);
  ASSERT_EQ(part.GetAllVizPMIContainers().size(), 1u);
  EXPECT_EQ(part.GetAllVizPMIContainers().at(10)->GetVizPMIs().size(), pmis);
  ASSERT_EQ(part.GetAllVizPartContainers().size(), 1u);
  EXPECT_EQ(part.GetAllVizPartContainers().at(10)->GetBRepCounts().faces, 6);
}

TEST_F(SaveReferenceAsPart, ARelativeNameIsWrittenIntoTheDefaultInputDirectory) {
  LoadExample();
  std::filesystem::create_directories(dir.Path() / "sub");
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(dir.Path().wstring());
  EXPECT_EQ(Read<WStringType>(Save(30, L"sub\\bolt.qexps")), L"Saved!");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "sub" / "bolt.qexps"));
  EXPECT_TRUE(Read<BoolType>(call("LoadPS", {{WStringType::CreateWeakValue(dir.File("sub/bolt.qexps"))}, {}})));
  EXPECT_EQ(Read<WStringType>(call("GetProductName")), L"Bolt M6");
}

// A name that begins with one slash is relative too: it goes into the default input directory.
TEST_F(SaveReferenceAsPart, TheLibrarysOwnFailuresAreReadableAndLeaveNoFile) {
  LoadExample();
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(dir.Path().wstring());
  const struct {
    const char* what;
    int refId;
    std::wstring fileName;
    std::string message;
  } rows[] = {
      {"unknown reference", 99, L"x.qexps", "Reference 99 is not in the product structure."},
      {"missing folder", 10, L"missing\\x.qexps",
       "Cannot write " + Narrow(dir.Path().wstring()) + "/missing/x.qexps (the folder is missing or not writable)."},
      {"an assembly", 20, L"rotor.qexps",
       "Reference 20 is an assembly: its instance \"Rotor\" has sub-instances, and only a part can be saved as a "
       "part."},
      {"no name", 10, L"", "Cannot write " + Narrow(dir.Path().wstring()) + "/ (the file name is empty)."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Thrown([&] { Save(row.refId, row.fileName); }), Expected(Failure::Runtime, kPrefix + row.message));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// The name up to a NUL is a file of its own: the save must neither truncate nor replace it.
TEST_F(SaveReferenceAsPart, ANameWithANulIsRefusedAndTheFileBeforeTheNulKeepsItsContent) {
  LoadExample();
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(dir.Path().wstring());
  const std::wstring victim = dir.Write("victim.txt", "precious");
  std::wstring name = L"victim.txt";
  name += L'\0';
  name += L".qexps";
  EXPECT_EQ(Thrown([&] { Save(10, name); }),
            Expected(Failure::Runtime, kPrefix + "Cannot write " + Narrow(dir.Path().wstring()) +
                                           "/victim.txt\\0.qexps (the file name holds a NUL character)."));
  std::ifstream stream(std::filesystem::path(victim), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "precious");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
