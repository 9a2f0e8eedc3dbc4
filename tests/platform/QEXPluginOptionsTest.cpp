#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <sstream>

#include "TarvQex/QEXPluginOptions.h"
#include "ZOLQex/ZOLQexPolicy.h"
#include "support/ScopedOptions.h"
#include "support/ScopedPlatformState.h"

namespace {

using Tarv::Qex::QEXPluginOptions;

class QEXPluginOptionsTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
  QEXPluginOptions& options = *QEXPluginOptions::Instance();
};

const wchar_t* const kDefaultPolicy =
    L"Import.VorelV5.InWork = false\n"
    L"Import.VorelV5.LongNames = true\n"
    L"Import.VorelV5.Unfolding = false\n"
    L"Import.Creo.Paths = \n"
    L"Import.Inventor.Paths = \n"
    L"Import.NX.Paths = \n"
    L"Import.NXDirect.Paths = \n"
    L"Import.SEdge.Paths = \n"
    L"Import.SEdgeDirect.Paths = \n"
    L"Import.Kvex.Paths = \n"
    L"Import.KvexDirect.Paths = \n"
    L"Modeler.Units.Orlo = Millimeter\n"
    L"Export.Version.Orlo = Current\n"
    L"Export.Version.VorelV5 = Current\n"
    L"Export.Version.Parasolid = Current\n"
    L"Export.Version.XDWK = Current\n"
    L"Export.Units.Orlo = Millimeter\n"
    L"Export.Units.Iges = Millimeter\n"
    L"Export.Units.Step = Millimeter\n"
    L"Export.SaveMode.STL = BinaryLE\n"
    L"FlattenAssemblies = false\n";

TEST_F(QEXPluginOptionsTest, DefaultsListedOneOptionPerLine) {
  EXPECT_EQ(options.GetPolicy().ToString(), kDefaultPolicy);
  EXPECT_EQ(options.GetModelerName(), "ORLO");
  EXPECT_EQ(&options.GetExportUnits(), &options.GetPolicy().GetExportUnits());  // one set of groups
}

TEST_F(QEXPluginOptionsTest, SettersStoreAndToStringShowsEveryChange) {
  EXPECT_TRUE(options.GetImportVorelV5().SetInWork(true));
  EXPECT_TRUE(options.GetImportVorelV5().SetLongNames(false));
  EXPECT_TRUE(options.GetImportVorelV5().SetUnfolding(true));
  EXPECT_TRUE(options.GetImportCreo().SetPaths(L"C:/creo;D:/parts"));
  EXPECT_TRUE(options.GetImportKvexDirect().SetPaths(L"/kv"));
  EXPECT_TRUE(options.GetModelerUnits().SetOrlo(ZOLQexLengthUnit_Inch));
  EXPECT_TRUE(options.GetExportVersion().SetOrlo(ZOLQexExportVersionOrlo_Birch));
  EXPECT_TRUE(options.GetExportVersion().SetVorelV5(ZOLQexExportVersionVorelV5_Unknown));
  EXPECT_TRUE(options.GetExportVersion().SetParasolid(ZOLQexExportVersionParasolid_27));
  EXPECT_TRUE(options.GetExportVersion().SetXDWK(ZOLQexExportVersionXDWK_Arc));
  EXPECT_TRUE(options.GetExportUnits().SetIges(ZOLQexLengthUnit_Meter));
  EXPECT_TRUE(options.GetExportSaveMode().SetSTL(ZOLQexExportSaveMode_Text));
  options.SetFlattenAssemblies(true);

  EXPECT_TRUE(options.GetImportVorelV5().GetInWork());
  EXPECT_FALSE(options.GetImportVorelV5().GetLongNames());
  EXPECT_EQ(options.GetImportCreo().GetPaths(), L"C:/creo;D:/parts");
  EXPECT_EQ(options.GetImportInventor().GetPaths(), L"");  // the other formats keep theirs
  EXPECT_EQ(options.GetModelerUnits().GetOrlo(), ZOLQexLengthUnit_Inch);
  EXPECT_EQ(options.GetExportVersion().GetParasolid(), ZOLQexExportVersionParasolid_27);
  EXPECT_EQ(static_cast<int>(options.GetExportVersion().GetParasolid()), 17);
  EXPECT_TRUE(options.GetFlattenAssemblies());

  const std::wstring text = options.GetPolicy().ToString();
  for (const wchar_t* line :
       {L"Import.VorelV5.InWork = true\n", L"Import.VorelV5.LongNames = false\n",
        L"Import.Creo.Paths = C:/creo;D:/parts\n", L"Import.KvexDirect.Paths = /kv\n", L"Modeler.Units.Orlo = Inch\n",
        L"Export.Version.Orlo = Birch\n", L"Export.Version.VorelV5 = Unknown\n", L"Export.Version.Parasolid = 27\n",
        L"Export.Version.XDWK = Arc\n", L"Export.Units.Iges = Meter\n", L"Export.SaveMode.STL = Text\n",
        L"FlattenAssemblies = true\n"})
    EXPECT_NE(text.find(line), std::wstring::npos) << std::string(line, line + std::wcslen(line));
}

TEST_F(QEXPluginOptionsTest, ResetRestoresEveryDefaultButNotTheModelerName) {
  options.GetExportUnits().SetStep(ZOLQexLengthUnit_Foot);
  options.GetImportNX().SetPaths(L"x");
  options.SetFlattenAssemblies(true);
  options.SetModelerName("DWK");
  options.GetPolicy().reset();
  EXPECT_EQ(options.GetPolicy().ToString(), kDefaultPolicy);
  EXPECT_EQ(options.GetModelerName(), "DWK");
}

TEST_F(QEXPluginOptionsTest, ValuesOutsideTheirRangeAreRefusedAndChangeNothing) {
  EXPECT_FALSE(options.GetExportUnits().SetOrlo(static_cast<ZOLQexLengthUnitType>(14)));
  EXPECT_FALSE(options.GetModelerUnits().SetOrlo(static_cast<ZOLQexLengthUnitType>(-1)));
  EXPECT_FALSE(options.GetExportVersion().SetOrlo(static_cast<ZOLQexExportVersionTypeOrlo>(10)));
  EXPECT_FALSE(options.GetExportVersion().SetXDWK(static_cast<ZOLQexExportVersionTypeXDWK>(7)));
  EXPECT_FALSE(options.GetExportSaveMode().SetSTL(static_cast<ZOLQexExportSaveModeType>(3)));
  EXPECT_TRUE(options.GetExportVersion().SetOrlo(static_cast<ZOLQexExportVersionTypeOrlo>(9)));
  EXPECT_EQ(static_cast<int>(options.GetExportVersion().GetOrlo()), 9);
  options.GetExportVersion().SetOrlo(ZOLQexExportVersionOrlo_Current);
  EXPECT_EQ(options.GetPolicy().ToString(), kDefaultPolicy);
}

TEST_F(QEXPluginOptionsTest, RefusalRuleMakesChosenSettersRefuse) {
  QEXPluginOptions::SetRefusalRule([](const std::string& option, const std::wstring& value) {
    return (option == "Export.Units.Iges" && value == L"Inch") || option == "Import.VorelV5.LongNames" ||
           (option == "Import.Creo.Paths" && value.empty());
  });
  EXPECT_FALSE(options.GetExportUnits().SetIges(ZOLQexLengthUnit_Inch));
  EXPECT_TRUE(options.GetExportUnits().SetIges(ZOLQexLengthUnit_Foot));
  EXPECT_TRUE(options.GetExportUnits().SetStep(ZOLQexLengthUnit_Inch));
  EXPECT_FALSE(options.GetImportVorelV5().SetLongNames(false));
  EXPECT_TRUE(options.GetImportVorelV5().GetLongNames());
  EXPECT_FALSE(options.GetImportCreo().SetPaths(L""));
  EXPECT_TRUE(options.GetImportCreo().SetPaths(L"p"));
  EXPECT_EQ(options.GetExportUnits().GetIges(), ZOLQexLengthUnit_Foot);
}

TEST_F(QEXPluginOptionsTest, SingletonCanBeMadeUnavailable) {
  {
    support::ScopedOptionsUnavailable unavailable;
    EXPECT_EQ(QEXPluginOptions::Instance(), nullptr);
  }
  EXPECT_EQ(QEXPluginOptions::Instance(), &options);  // the same object comes back, settings kept
}

TEST_F(QEXPluginOptionsTest, MakePolicySnapshotsEveryOption) {
  options.GetExportUnits().SetOrlo(ZOLQexLengthUnit_Yard);
  std::unique_ptr<ZOLQexPolicy> policy(options.GetPolicy().MakePolicy());
  ASSERT_NE(policy, nullptr);
  EXPECT_EQ(policy->ToString(), options.GetPolicy().ToString());
  options.GetExportUnits().SetOrlo(ZOLQexLengthUnit_Mile);
  std::wstring units;
  ASSERT_TRUE(policy->GetOption("Export.Units.Orlo", units));
  EXPECT_EQ(units, L"Yard");  // a snapshot, not a view
  EXPECT_FALSE(policy->GetOption("No.Such.Option", units));
}

}  // namespace
