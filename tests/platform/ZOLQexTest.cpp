/*
 * Checks the naming tables and small settings classes of ZOLQex: length units, export versions,
 * the processor count and policy options. The version classes share one layout, so a single
 * template checks them all. The processor count is static state, so its test resets it before and
 * after use, while the other tests work on values of their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "ZOLQex/ZOLQexExportVersion.h"
#include "ZOLQex/ZOLQexLengthUnit.h"
#include "ZOLQex/ZOLQexMultiProcess.h"
#include "ZOLQex/ZOLQexPolicy.h"

namespace {

TEST(ZOLQexLengthUnits, FourteenDistinctNamesAndInvalidOutside) {
  EXPECT_EQ(ZOLQexLengthUnitUtils::GetUnitCount(), 14);
  std::set<std::wstring> names;
  // Casting each number reaches every unit without naming it. The set drops duplicates, so its
  // size of 14 shows the names are distinct, and 14 itself is the first value outside.
  for (int unit = 0; unit < 14; ++unit) {
    const ZOLQexWString name = ZOLQexLengthUnitUtils::LengthUnitToString(static_cast<ZOLQexLengthUnitType>(unit));
    EXPECT_FALSE(name.ToWString().empty());
    EXPECT_EQ(std::wstring(name.ToWChar()), name.ToWString());
    names.insert(name.ToWString());
  }
  EXPECT_EQ(names.size(), 14u);
  EXPECT_EQ(ZOLQexLengthUnitUtils::LengthUnitToString(ZOLQexLengthUnit_Millimeter).ToWString(), L"Millimeter");
  EXPECT_EQ(ZOLQexLengthUnitUtils::LengthUnitToString(static_cast<ZOLQexLengthUnitType>(14)).ToWString(), L"Invalid");
}

// Value 0 is "Unknown", 1 is "Current", and the releases follow from 2 up to the newest. With 16
// releases the count is 18, the newest is 17, and 18 is already outside. At least two releases are
// needed, since with one the value 2 would be the newest and the inequality below would fail.
template <class Version, class Enum>
void CheckTable(int releases, const std::wstring& newest) {
  SCOPED_TRACE(testing::Message() << "releases " << releases);
  EXPECT_EQ(Version::GetVersionCount(), releases + 2);
  EXPECT_EQ(Version(static_cast<Enum>(0)).GetVersionName().ToWString(), L"Unknown");
  EXPECT_EQ(Version(static_cast<Enum>(1)).GetVersionName().ToWString(), L"Current");
  std::set<std::wstring> names;
  for (int value = 2; value < releases + 2; ++value) {
    const std::wstring name = Version(static_cast<Enum>(value)).GetVersionName().ToWString();
    EXPECT_EQ(name.find(L' '), std::wstring::npos);  // names carry no blanks
    names.insert(name);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(releases));
  // "Current" shows as the newest release, so that one release shares its display name.
  const ZOLQexWString current = Version(static_cast<Enum>(1)).GetVersionDisplayName();
  EXPECT_EQ(current.ToWString(), newest);
  EXPECT_EQ(Version(static_cast<Enum>(releases + 1)).GetVersionDisplayName(), current);
  EXPECT_NE(Version(static_cast<Enum>(2)).GetVersionDisplayName(), current);
  // The const reference keeps the temporary alive until the end of the function.
  const ZOLQexExportVersion& base = Version(static_cast<Enum>(2));
  EXPECT_FALSE(base.GetVersionDisplayName().ToWString().empty());  // virtual through the base
  EXPECT_EQ(Version(static_cast<Enum>(releases + 2)).GetVersionDisplayName().ToWString(), L"Unknown");
}

TEST(ZOLQexExportVersions, TablesOfTheFourFormats) {
  CheckTable<ZOLQexExportVersionOrlo, ZOLQexExportVersionTypeOrlo>(8, L"Orlo Hazel");
  CheckTable<ZOLQexExportVersionVorelV5, ZOLQexExportVersionTypeVorelV5>(9, L"VorelV5 Iris");
  CheckTable<ZOLQexExportVersionParasolid, ZOLQexExportVersionTypeParasolid>(16, L"Parasolid V27");
  CheckTable<ZOLQexExportVersionXDWK, ZOLQexExportVersionTypeXDWK>(5, L"XDWK Esk");
}

// Releases 12 to 27 are 16 in number and take the values 2 to 17, which agrees with the table
// check above.
TEST(ZOLQexExportVersions, ParasolidReleaseNValueIsNMinusTen) {
  EXPECT_EQ(static_cast<int>(ZOLQexExportVersionParasolid_12), 2);
  EXPECT_EQ(static_cast<int>(ZOLQexExportVersionParasolid_27), 17);
  EXPECT_EQ(ZOLQexExportVersionParasolid(ZOLQexExportVersionParasolid_12).GetVersionName().ToWString(), L"12");
}

TEST(ZOLQexMultiProcess, RemembersTheCountAndTheCalls) {
  ZOLQexMultiProcess::Reset();
  // Zero is passed on purpose: this call counts as well, so the total is 2 although only the 4 is
  // remembered.
  ZOLQexMultiProcess::SetNumberOfProcessorsToUse(0);
  ZOLQexMultiProcess::SetNumberOfProcessorsToUse(4);
  EXPECT_EQ(ZOLQexMultiProcess::GetNumberOfProcessorsToUse(), 4u);
  EXPECT_EQ(ZOLQexMultiProcess::GetSetCallCount(), 2);
  ZOLQexMultiProcess::Reset();
  EXPECT_EQ(ZOLQexMultiProcess::GetSetCallCount(), 0);
}

TEST(ZOLQexPolicy, OptionsKeepTheirOrderAndReplaceInPlace) {
  ZOLQexPolicy policy;
  policy.SetOption("b", L"1");
  policy.SetOption("a", L"2");
  policy.SetOption("b", L"3");
  // Setting b again changes its value but leaves it in first place. Every line ends with a line
  // break, the last one too.
  EXPECT_EQ(policy.ToString(), L"b = 3\na = 2\n");
}

}  // namespace
