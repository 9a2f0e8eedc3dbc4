// "LoadPS" through the generic call path: the session and loader checks with their narrowed
// messages, a failed and a successful load, and the camera reset that follows a refresh.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TarvCore/ContentType.h"
#include "TarvCore/Document.h"
#include "TarvCore/SessionMgr.h"
#include "TarvCore/View3D.h"
#include "TarvQex/AQexContentLoader.h"
#include "TarvQex/QEXContent.h"
#include "TarvQex/QexDocumentLoader.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/IView3D.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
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
using ZOLCommandsNamespace::WStringType;
using Log = std::vector<std::string>;

// A QEX loader for names ending in ".scripted": with a product structure to hand out, the load
// puts it into the document's QEX content; without one, it fails with the given text. It notes
// whether the product-structure-only switch was on when the load began.
class ScriptedLoader : public Tarv::Qex::AQexContentLoader {
 public:
  explicit ScriptedLoader(std::wstring error) : error_(std::move(error)) {}
  explicit ScriptedLoader(std::function<std::unique_ptr<VizBridgeZolQex::VizProductStructure>()> make)
      : make_(std::move(make)) {}
  bool AcceptsFile(const std::wstring& fileName) const override {
    return fileName.size() >= 9 && fileName.compare(fileName.size() - 9, 9, L".scripted") == 0;
  }
  bool Load(TarvCore::ASession& session, const std::wstring&, std::wstring& error) override {
    psOnlyAtLoad = TakeImportPSOnly();
    if (!make_) {
      error = error_;
      return false;
    }
    auto content = std::make_unique<Tarv::Qex::QEXContent>();
    content->SetProductStructure(make_());
    session.Document()->SetContent(std::move(content));
    return true;
  }
  bool psOnlyAtLoad = false;

 private:
  std::wstring error_;
  std::function<std::unique_ptr<VizBridgeZolQex::VizProductStructure>()> make_;
};

// A loader of QEX content that is not a QEX content loader.
class ForeignLoader : public TarvCore::AContentLoader {
 public:
  TarvCore::ContentType GetContentType() const override { return TarvCore::ContentType::QEX; }
  bool AcceptsFile(const std::wstring& fileName) const override { return fileName == L"x.foreign"; }
  bool Load(TarvCore::ASession&, const std::wstring&, std::wstring&) override { return true; }
};

// A view without camera.
class PlainView : public ZOLVizCore::IView3D {
 public:
  TarvCore::Scene* GetScene() override { return nullptr; }
};

// Registers a loader with the session manager for one test.
template <class Loader>
class ScopedLoader {
 public:
  template <class... Args>
  explicit ScopedLoader(Args&&... args)
      : loader_(static_cast<Loader*>(TarvCore::SessionMgr::Instance().RegisterContentLoader(
            std::make_unique<Loader>(std::forward<Args>(args)...)))) {}
  ~ScopedLoader() { TarvCore::SessionMgr::Instance().UnregisterContentLoader(loader_); }
  ScopedLoader(const ScopedLoader&) = delete;
  ScopedLoader& operator=(const ScopedLoader&) = delete;
  Loader& operator*() const { return *loader_; }

 private:
  Loader* loader_;
};

struct LoadPS : ::testing::Test {
  support::ScopedSession session;
  support::QexCommandCall call;

  std::shared_ptr<WeakValue> Load(const std::wstring& fileName) const {
    return call("LoadPS", {{WStringType::CreateWeakValue(fileName)}, {}});
  }
  static std::unique_ptr<VizBridgeZolQex::VizProductStructure> Assembly() {
    return support::ProductStructureBuilder()
        .ProductName(L"Gearbox")
        .Root(L"Housing")
        .Child(L"Shaft")
        .Part()
        .Up()
        .Up()
        .Build();
  }
  Log LoggedAfterLoad() const {
    const Log& entries = session.Log().Entries();
    return Log(entries.begin() + static_cast<std::ptrdiff_t>(logStart), entries.end());
  }
  std::size_t logStart = 0;
};

TEST(LoadPSWithoutSession, FailsBeforeLookingForALoader) {
  TarvCore::SessionMgr::Instance().CloseSession();
  support::QexCommandCall call;
  EXPECT_EQ(Thrown([&] {
              call("LoadPS", {{WStringType::CreateWeakValue(L"a.qexps")}, {}});
            }),
            Expected(Failure::Runtime, "Could not get current session."));
}

TEST_F(LoadPS, AMissingLoaderIsReportedWithTheNameNarrowedToLowBytes) {
  ScopedLoader<ForeignLoader> foreign;
  const struct {
    std::wstring fileName;
    std::string message;
  } rows[] = {
      {L"model.step", "Loader for QEX and model.step not registered"},
      {L"", "Loader for QEX and  not registered"},
      {L"\u0141\u00e9.step", "Loader for QEX and A\xe9.step not registered"},
      {L"ab\u0100cd.step", "Loader for QEX and ab"},                  // the zero byte ends the message
      {L"x.foreign", "Loader for QEX and x.foreign not registered"},  // a loader, but no QEX loader
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(Thrown([&] { Load(row.fileName); }), Expected(Failure::Runtime, row.message));
  }
  EXPECT_EQ(session.Log().Entries(), Log{});
}

TEST_F(LoadPS, AFailedLoadPrefixesTheLibrarysTextAfterPreparingAProductStructureOnlyLoad) {
  ScopedLoader<ScriptedLoader> failing(L"bad header at line 3 \u0141");
  EXPECT_EQ(Thrown([&] { Load(L"gear.scripted"); }),
            Expected(Failure::Runtime, "Error: \"QEX.loadPS\" has failed :\nbad header at line 3 A"));
  EXPECT_TRUE((*failing).psOnlyAtLoad);
  EXPECT_EQ(session.Log().Entries(), (Log{"Session::PrepareContentLoad", "Session::LoadContent"}));
  EXPECT_EQ(session.ProductStructure(), nullptr);
}

TEST_F(LoadPS, AFailedLoadWithoutTextGivesThePrefixAlone) {
  ScopedLoader<ScriptedLoader> failing(L"");
  EXPECT_EQ(Thrown([&] { Load(L"gear.scripted"); }),
            Expected(Failure::Runtime, "Error: \"QEX.loadPS\" has failed :\n"));
}

TEST_F(LoadPS, AMissingFileFailsWithTheLoadersText) {
  const std::string thrown = Thrown([&] { Load(L"/nonexistent/gear.qexps"); });
  const std::string prefix = Expected(Failure::Runtime, "Error: \"QEX.loadPS\" has failed :\n");
  ASSERT_EQ(thrown.substr(0, prefix.size()), prefix);
  EXPECT_NE(thrown.find("gear.qexps"), std::string::npos) << thrown;
}

TEST_F(LoadPS, ASuccessfulLoadResetsTheCameraAndRestoresItsMode) {
  ScopedLoader<ScriptedLoader> loader(&LoadPS::Assembly);
  for (const bool mode : {true, false}) {
    SCOPED_TRACE(mode);
    auto* view = dynamic_cast<TarvCore::View3D*>(session.Session().GetView3D());
    ASSERT_NE(view, nullptr);
    view->GetCamera()->SetMode(mode);
    logStart = session.Log().Entries().size();
    EXPECT_TRUE(Read<BoolType>(Load(L"gearbox.scripted")));
    EXPECT_EQ(LoggedAfterLoad(),
              (Log{"Session::PrepareContentLoad", "Session::LoadContent", "Session::RefreshDisplay",
                   "Session::GetView3D", "Camera::GetMode", "Camera::SetMode(false)", "Camera::ResetView",
                   "Camera::UpdateView", mode ? "Camera::SetMode(true)" : "Camera::SetMode(false)"}));
    EXPECT_EQ(view->GetCamera()->PeekMode(), mode);
  }
  ASSERT_NE(session.ProductStructure(), nullptr);
  EXPECT_EQ(session.ProductStructure()->GetProductName(), L"Gearbox");
  EXPECT_EQ(session.ProductStructure()->GetChildren().front()->GetInstanceName(), L"Housing");
  EXPECT_TRUE((*loader).psOnlyAtLoad);
}

TEST_F(LoadPS, TheCameraIsLeftAloneWithoutRefreshOrWithoutACameraProvider) {
  ScopedLoader<ScriptedLoader> loader(&LoadPS::Assembly);
  session.Session().SetRefreshDisplayResult(false);
  EXPECT_TRUE(Read<BoolType>(Load(L"gearbox.scripted")));
  EXPECT_EQ(session.Log().EntriesOf("Camera::"), Log{});
  EXPECT_EQ(session.Log().EntriesOf("Session::GetView3D"), Log{});

  session.Session().SetRefreshDisplayResult(true);
  session.Session().SetView3D(std::make_unique<PlainView>());
  EXPECT_TRUE(Read<BoolType>(Load(L"gearbox.scripted")));
  session.Session().SetView3D(nullptr);
  EXPECT_TRUE(Read<BoolType>(Load(L"gearbox.scripted")));
  EXPECT_EQ(session.Log().EntriesOf("Session::GetView3D").size(), 2u);
  EXPECT_EQ(session.Log().EntriesOf("Camera::"), Log{});
}

TEST_F(LoadPS, AViewWithoutCameraFailsAfterTheStructureIsLoadedWithoutSettingTheResult) {
  ScopedLoader<ScriptedLoader> loader(&LoadPS::Assembly);
  dynamic_cast<TarvCore::View3D&>(*session.Session().GetView3D()).SetCamera(nullptr);
  auto command = CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), "LoadPS"),
                                         {{WStringType::CreateWeakValue(L"gearbox.scripted")}, {}});
  EXPECT_EQ(Thrown([&] { command->Run(); }), Expected(Failure::Runtime, "Could not access camera to reset view."));
  std::shared_ptr<WeakValue> result;
  command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", result);
  EXPECT_FALSE(Read<BoolType>(result));
  ASSERT_NE(session.ProductStructure(), nullptr);
  EXPECT_EQ(session.ProductStructure()->GetProductName(), L"Gearbox");
}

TEST_F(LoadPS, LoadsTheShippedExampleForTheOtherCommandsAndAReloadReplacesIt) {
  using Tarv::Qex::VectorOfVizInstanceType;
  const std::wstring example = support::ExampleFile("pump.qexps");
  EXPECT_TRUE(Read<BoolType>(Load(example)));
  auto* loader = dynamic_cast<Tarv::Qex::QexDocumentLoader*>(
      TarvCore::SessionMgr::Instance().GetContentLoader(TarvCore::ContentType::QEX, example));
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->LastLoadWasPSOnly());
  EXPECT_EQ(session.Log().EntriesOf("Camera::ResetView").size(), 1u);

  EXPECT_EQ(Read<WStringType>(call("GetProductName")), L"Pump");
  EXPECT_EQ(Read<ZOLCommandsNamespace::VectorOfWStringType>(call("GetMissingFiles")),
            std::vector<std::wstring>{L"gasket.qexps"});
  EXPECT_EQ(Read<ZOLCommandsNamespace::VectorOfIntType>(call("GetReferences")),
            (std::vector<int>{1, 10, 20, 21, 22, 30, 40}));
  const auto instances = Read<VectorOfVizInstanceType>(call("GetInstances"));
  ASSERT_EQ(instances.size(), 11u);
  EXPECT_EQ(instances[4].path, (std::vector<std::wstring>{L"Pump", L"Rotor", L"Impeller.1"}));
  const auto top = Read<VectorOfVizInstanceType>(call("GetInstanceChildren"));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(Read<VectorOfVizInstanceType>(
                call("GetInstanceChildren", {{Tarv::Qex::VizInstanceType::CreateWeakValue(top.front())}, {}}))
                .size(),
            7u);

  // After a reload the holders of the first load belong to a product structure that is no
  // longer the document's.
  EXPECT_TRUE(Read<BoolType>(Load(example)));
  EXPECT_EQ(Thrown([&] {
              call("GetInstanceName", {{Tarv::Qex::VizInstanceType::CreateWeakValue(top.front())}, {}});
            }),
            Expected(Failure::Plain, "Input Instance not in current document"));
  const auto reloaded = Read<VectorOfVizInstanceType>(call("GetInstanceChildren"));
  ASSERT_EQ(reloaded.size(), 1u);
  const CommandCall reloadedTop{{Tarv::Qex::VizInstanceType::CreateWeakValue(reloaded.front())}, {}};
  EXPECT_EQ(Read<WStringType>(call("GetInstanceName", reloadedTop)), L"Pump");
}

}  // namespace
