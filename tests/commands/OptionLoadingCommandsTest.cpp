// The general loading options of the root module: the core settings, the shared open-as-QEX
// setting, assembly flattening and the number of processors.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TarvCore/PluginManager.h"
#include "TarvCore/Settings.h"
#include "TarvQex/QEXPluginOptions.h"
#include "ZOLQex/ZOLQexMultiProcess.h"
#include "support/QexCommandCall.h"
#include "support/ScopedOptions.h"
#include "support/ScopedSession.h"
#include "support/WarningCapture.h"

namespace {

using namespace support;
using Tarv::Qex::QEXPluginOptions;

TarvCore::Settings& Settings() { return *TarvCore::Settings::Current(); }

using support::WarningCapture;

class LoadingOptions : public CommandTest {
 protected:
  const std::vector<std::pair<std::wstring, TarvCore::MessageType>>& Messages() const {
    return session_->Session().GetMessages();
  }
  std::unique_ptr<support::ScopedSession> session_ = std::make_unique<support::ScopedSession>();
};

TEST_F(LoadingOptions, BothSetterPairsShareTheOpenAsQEXSetting) {
  EXPECT_TRUE(AsFlag(Call("QEX", "SetProductStructureMode", {Flag(true)})));
  EXPECT_TRUE(Settings().openAsQEX);
  EXPECT_TRUE(AsFlag(Call("QEX", "GetOpenAsQEX")));
  EXPECT_TRUE(AsFlag(Call("QEX", "GetProductStructureMode")));
  EXPECT_EQ(AsText(Call("QEX", "SetOpenAsQEX", {Flag(false)})),
            L"Parts will open in part mode; assemblies will open as an QEX Document.");
  EXPECT_FALSE(AsFlag(Call("QEX", "GetProductStructureMode")));
  EXPECT_FALSE(AsFlag(Call("QEX", "GetOpenAsQEX")));
  EXPECT_EQ(AsText(Call("QEX", "SetOpenAsQEX", {Flag(true)})), L"Parts and assemblies will open as an QEX Document.");
  EXPECT_TRUE(AsFlag(Call("QEX", "GetProductStructureMode")));
  EXPECT_FALSE(AsFlag(Call("QEX", "SetProductStructureMode", {Flag(false)})));
  EXPECT_FALSE(AsFlag(Call("QEX", "GetOpenAsQEX")));
}

TEST_F(LoadingOptions, SetProductStructureModeLogsWhatTheModeMeans) {
  WarningCapture capture;
  Call("QEX", "SetProductStructureMode", {Flag(true)});
  Call("QEX", "SetProductStructureMode", {Flag(false)});
  const std::vector<std::pair<std::wstring, int>> expected = {
      {L"All Parts and Assembly models will open as Product Structure Document.", 0},
      {L"Models containing only one Part models will be open as Part Document; Assembly models will open as Product "
       L"Structure Document.",
       0}};
  EXPECT_EQ(capture.Warnings(), expected);
}

TEST_F(LoadingOptions, WithoutASessionTheSessionBoundSettersChangeAndLogNothing) {
  session_.reset();
  WarningCapture capture;
  Settings().tessellatedText = true;
  for (const char* command : {"SetOpenAsQEX", "SetProductStructureMode", "setUseTessellatedText"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(Thrown([&] { Call("QEX", command, {Flag(true)}); }),
              Expected(Failure::Runtime, "Could not get current session."));
    EXPECT_EQ(Thrown([&] { Call("QEX", command, {Flag(false)}); }),
              Expected(Failure::Runtime, "Could not get current session."));
  }
  EXPECT_FALSE(Settings().openAsQEX);
  EXPECT_TRUE(Settings().tessellatedText);
  EXPECT_TRUE(capture.Warnings().empty());
  // The other commands do not need a session.
  EXPECT_TRUE(AsFlag(Call("QEX", "SetGraphicalMode", {Flag(true)})));
  EXPECT_TRUE(AsFlag(Call("QEX", "SetDynamicLoad", {Flag(true)})));
  EXPECT_FALSE(AsFlag(Call("QEX", "GetOpenAsQEX")));
  EXPECT_TRUE(AsFlag(Call("QEX", "GetGraphicalMode")));
}

TEST_F(LoadingOptions, UseTessellatedTextReturnsThePreviousValue) {
  EXPECT_FALSE(AsFlag(Call("QEX", "setUseTessellatedText", {Flag(true)})));
  EXPECT_TRUE(Settings().tessellatedText);
  EXPECT_TRUE(AsFlag(Call("QEX", "setUseTessellatedText", {Flag(true)})));
  EXPECT_TRUE(AsFlag(Call("QEX", "setUseTessellatedText", {Flag(false)})));
  EXPECT_FALSE(Settings().tessellatedText);
}

TEST_F(LoadingOptions, GraphicalModeAndDynamicLoadWriteTheirSettings) {
  EXPECT_TRUE(AsFlag(Call("QEX", "SetGraphicalMode", {Flag(true)})));
  EXPECT_TRUE(Settings().graphicalMode);
  EXPECT_TRUE(AsFlag(Call("QEX", "GetGraphicalMode")));
  EXPECT_FALSE(AsFlag(Call("QEX", "SetGraphicalMode", {Flag(false)})));
  EXPECT_FALSE(AsFlag(Call("QEX", "GetGraphicalMode")));
  EXPECT_TRUE(AsFlag(Call("QEX", "SetDynamicLoad", {Flag(true)})));
  EXPECT_TRUE(Settings().dynamicLoad);
  EXPECT_FALSE(Settings().graphicalMode);
  EXPECT_FALSE(AsFlag(Call("QEX", "SetDynamicLoad", {Flag(false)})));
  EXPECT_FALSE(Settings().dynamicLoad);
}

TEST_F(LoadingOptions, TurningFlatteningOnAnnouncesItEveryTime) {
  EXPECT_TRUE(AsFlag(Call("QEX", "SetFlattenAssemblies", {Flag(true)})));
  EXPECT_TRUE(AsFlag(Call("QEX", "SetFlattenAssemblies", {Flag(true)})));
  EXPECT_TRUE(AsFlag(Call("QEX", "GetFlattenAssemblies")));
  ASSERT_EQ(Messages().size(), 2u);
  for (const auto& [text, type] : Messages()) {
    EXPECT_EQ(text, L"PMI Import has been disabled.");
    EXPECT_EQ(static_cast<int>(type), 3);
  }
  EXPECT_FALSE(AsFlag(Call("QEX", "SetFlattenAssemblies", {Flag(false)})));
  EXPECT_FALSE(AsFlag(Call("QEX", "GetFlattenAssemblies")));
  EXPECT_FALSE(QEXPluginOptions::Instance()->GetFlattenAssemblies());
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(LoadingOptions, FlatteningWithoutASessionIsStoredSilently) {
  session_.reset();
  EXPECT_TRUE(AsFlag(Call("QEX", "SetFlattenAssemblies", {Flag(true)})));
  EXPECT_TRUE(QEXPluginOptions::Instance()->GetFlattenAssemblies());
}

TEST_F(LoadingOptions, FlatteningRefusesWithoutTheSingleton) {
  {
    ScopedOptionsUnavailable unavailable;
    EXPECT_EQ(PlainFailure("QEX", "SetFlattenAssemblies", {Flag(true)}), "unable to set 3D Qexlink policy");
    EXPECT_EQ(PlainFailure("QEX", "GetFlattenAssemblies"), "unable to set 3D Qexlink policy");
    EXPECT_TRUE(Messages().empty());
  }
  EXPECT_FALSE(QEXPluginOptions::Instance()->GetFlattenAssemblies());
}

/// A plug-in that cannot describe itself.
class BrokenPluginFactory : public TarvCore::APluginFactory {
 public:
  TarvCore::PluginInfo GetInfo() const override { throw std::runtime_error("broken plug-in"); }
};

void AddPlugin(const std::string& componentName, bool component = true) {
  TarvCore::PluginManager::Instance().AddPlugin(
      std::make_unique<TarvCore::PluginFactory>(TarvCore::PluginInfo("plug-in", component, componentName)));
}

class Processors : public CommandTest {
 protected:
  std::wstring SetProcessors(int count) { return AsText(Call("QEX", "SetProcessors", {Number(count)})); }
};

TEST_F(Processors, ACountOfZeroOrMoreGoesToTheLibrary) {
  EXPECT_EQ(SetProcessors(0), L"Success");
  EXPECT_EQ(ZOLQexMultiProcess::GetSetCallCount(), 1);
  EXPECT_EQ(ZOLQexMultiProcess::GetNumberOfProcessorsToUse(), 0u);
  EXPECT_EQ(SetProcessors(4), L"Success");
  EXPECT_EQ(ZOLQexMultiProcess::GetNumberOfProcessorsToUse(), 4u);
}

TEST_F(Processors, ANegativeCountIsReportedAndNotPassedOn) {
  EXPECT_EQ(SetProcessors(-1), L"Invalid number of input processors");
  EXPECT_EQ(ZOLQexMultiProcess::GetSetCallCount(), 0);
}

TEST_F(Processors, AnORLOComponentMakesMultiprocessingUnavailable) {
  for (const char* name : {"ORLO", "ORLO 2", "ORLO  with blanks"}) {
    SCOPED_TRACE(name);
    TarvCore::PluginManager::Instance().Clear();
    AddPlugin("other");
    TarvCore::PluginManager::Instance().AddPlugin(nullptr);
    AddPlugin(name);
    EXPECT_EQ(SetProcessors(4), L"Multi Processing is currently unavailable for Lumetta on ORLO");
    // The component test comes before the count test.
    EXPECT_EQ(SetProcessors(-1), L"Multi Processing is currently unavailable for Lumetta on ORLO");
    EXPECT_EQ(ZOLQexMultiProcess::GetSetCallCount(), 0);
  }
}

TEST_F(Processors, OtherNamesAndNonComponentsDoNotCount) {
  for (const char* name : {"ORLO2", "orlo", " ORLO", "Orlo", ""}) {
    SCOPED_TRACE(name);
    TarvCore::PluginManager::Instance().Clear();
    AddPlugin(name);
    EXPECT_EQ(SetProcessors(2), L"Success");
  }
  TarvCore::PluginManager::Instance().Clear();
  AddPlugin("ORLO", /*component=*/false);
  EXPECT_EQ(SetProcessors(3), L"Success");
  EXPECT_EQ(ZOLQexMultiProcess::GetNumberOfProcessorsToUse(), 3u);
}

TEST_F(Processors, AFailingPluginEndsTheSearch) {
  TarvCore::PluginManager::Instance().AddPlugin(std::make_unique<BrokenPluginFactory>());
  AddPlugin("ORLO");
  EXPECT_EQ(SetProcessors(1), L"Success");
  TarvCore::PluginManager::Instance().Clear();
  AddPlugin("ORLO");
  TarvCore::PluginManager::Instance().AddPlugin(std::make_unique<BrokenPluginFactory>());
  EXPECT_EQ(SetProcessors(1), L"Multi Processing is currently unavailable for Lumetta on ORLO");
}

}  // namespace
