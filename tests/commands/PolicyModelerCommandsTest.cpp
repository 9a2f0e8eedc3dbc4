// The modeler commands and the commands over the whole policy: the ORLO test of
// "SetModelerUnits", "GetModeler", "ShowPolicy" and "ResetPolicy".
#include <string>

#include "TarvQex/QEXPluginOptions.h"
#include "support/QexCommandCall.h"
#include "support/ScopedOptions.h"

namespace {

using namespace support;
using Tarv::Qex::QEXPluginOptions;

// Instance() is dereferenced without a test, so call this only while the singleton is available;
// the tests that take it away go through commands instead.
QEXPluginOptions& Options() { return *QEXPluginOptions::Instance(); }
constexpr const char* kModeler = "QEX.Policy.Modeler.Orlo";

class ModelerCommands : public CommandTest {};

TEST_F(ModelerCommands, ModelerUnitsAreRefusedOutsideAnORLOContextBeforeTheNameIsLookedAt) {
  // Another modeler, a change of case, a trailing blank and an empty name: only the exact text
  // "ORLO" counts as the ORLO context.
  for (const char* modeler : {"DWK", "orlo", "ORLO ", ""}) {
    SCOPED_TRACE(modeler);
    ScopedModelerName name(modeler);
    EXPECT_EQ(PlainFailure(kModeler, "SetModelerUnits", {Text(L"Furlong")}),
              "option not supported in non ORLO context");
    // "Inch" is accepted further down, so getting the same message here shows that the modeler is
    // checked before the unit.
    EXPECT_EQ(PlainFailure(kModeler, "SetModelerUnits", {Text(L"Inch")}), "option not supported in non ORLO context");
    EXPECT_EQ(Options().GetModelerUnits().GetOrlo(), ZOLQexLengthUnit_Millimeter);
    // Only the setter depends on the modeler; the getter answers in any context.
    EXPECT_EQ(AsText(Call(kModeler, "GetModelerUnits")), L"Millimeter");
  }
  // The loop's scoped names are gone by now. Without "ORLO" back in place the next setter would
  // fail for its context.
  ASSERT_EQ(Options().GetModelerName(), "ORLO");
  EXPECT_TRUE(AsFlag(Call(kModeler, "SetModelerUnits", {Text(L"Inch")})));
  EXPECT_EQ(AsText(Call(kModeler, "GetModelerUnits")), L"Inch");
  // Unit names are case-sensitive. Only the start of the message is compared, so the rest of the
  // unit list is not fixed here.
  const std::string refusal = PlainFailure(kModeler, "SetModelerUnits", {Text(L"inch")});
  EXPECT_EQ(refusal.rfind("Invalid Orlo modeler units, expected values : \nMillimeter\nCentimeter\n", 0), 0u);
}

TEST_F(ModelerCommands, GetModelerReturnsTheLibrarysModelerName) {
  EXPECT_EQ(AsText(Call("QEX", "GetModeler")), L"ORLO");
  Options().SetModelerName("DWK");
  EXPECT_EQ(AsText(Call("QEX", "GetModeler")), L"DWK");
}

TEST_F(ModelerCommands, GetModelerRefusesAnEmptyNameAndAMissingSingleton) {
  {
    ScopedModelerName empty("");
    EXPECT_EQ(Thrown([&] { Call("QEX", "GetModeler"); }), Expected(Failure::Runtime, "Invalid Configuration"));
  }
  // Shows that the name is restored, so the refusal below comes from the missing singleton and not
  // from an empty name.
  ASSERT_EQ(AsText(Call("QEX", "GetModeler")), L"ORLO");
  ScopedOptionsUnavailable unavailable;
  EXPECT_EQ(Thrown([&] { Call("QEX", "GetModeler"); }), Expected(Failure::Runtime, "Invalid Configuration"));
}

class PolicyWideCommands : public CommandTest {};

TEST_F(PolicyWideCommands, ShowPolicyReturnsTheLibrarysPolicyText) {
  ASSERT_TRUE(AsFlag(Call("QEX.Policy.Export.Iges", "SetExportUnits", {Text(L"Inch")})));
  const std::wstring text = AsText(Call("QEX.Policy", "ShowPolicy"));
  EXPECT_EQ(text, Options().GetPolicy().ToString());
  // The equality above would also hold for a text that ignores the setting; this ties it to the
  // unit just stored.
  EXPECT_NE(text.find(L"Inch"), std::wstring::npos);
}

TEST_F(PolicyWideCommands, ResetPolicyReturnsEveryOptionToItsDefault) {
  const std::wstring defaults = Options().GetPolicy().ToString();
  ASSERT_TRUE(AsFlag(Call("QEX.Policy.Export.Iges", "SetExportUnits", {Text(L"Inch")})));
  ASSERT_TRUE(AsFlag(Call("QEX.Policy.Import.Creo", "SetPaths", {Text(L"C:/parts")})));
  // If the two setters left the text unchanged, the final comparison would pass without any reset.
  ASSERT_NE(Options().GetPolicy().ToString(), defaults);
  EXPECT_TRUE(AsFlag(Call("QEX.Policy", "ResetPolicy")));
  EXPECT_EQ(Options().GetPolicy().ToString(), defaults);
}

TEST_F(PolicyWideCommands, WithoutTheSingletonShowIsEmptyAndResetSucceeds) {
  QEXPluginOptions::SetAvailable(false);
  // A missing singleton is no failure for these two commands, unlike GetModeler, which throws
  // "Invalid Configuration".
  EXPECT_EQ(AsText(Call("QEX.Policy", "ShowPolicy")), L"");
  EXPECT_TRUE(AsFlag(Call("QEX.Policy", "ResetPolicy")));
}

}  // namespace
