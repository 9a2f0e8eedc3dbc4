// The framework's script values: ownership, lists, the standard types' conversions, dumps,
// enumeration tables and contract reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOLCommands/Color24Type.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/ContractAssert.h"
#include "ZOLCommandsInfra/DumpData.h"
#include "ZOLCommandsInfra/EnumInfo.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"

namespace {

using namespace ZOLCommandsNamespace;

TEST(WeakValue, TakingOwnershipClearsTheCallersPointer) {
  void* data = new int(5);
  WeakValue value(data, IntType::GetName(), true);
  EXPECT_EQ(data, nullptr);
  EXPECT_TRUE(value.IsOwner());
  int out = 0;
  EXPECT_TRUE(IntType::Extract(value, out));
  EXPECT_EQ(out, 5);
}

TEST(WeakValue, ABorrowedPointerIsLeftToItsOwner) {
  int held = 8;
  void* data = &held;
  {
    WeakValue value(data, IntType::GetName(), false);
    EXPECT_EQ(data, &held);
    EXPECT_FALSE(value.IsOwner());
  }
  EXPECT_EQ(held, 8);
}

TEST(WeakValue, TheUndefinedValueHasNoType) {
  auto undefined = WeakValue::CreateNullWeakValue();
  EXPECT_TRUE(undefined->HasNoType());
  void* data = nullptr;
  EXPECT_FALSE(undefined->GetData("", data));
  int out = 0;
  EXPECT_FALSE(IntType::Extract(*undefined, out));
  std::vector<int> list{1};
  EXPECT_TRUE(VectorOfIntType::Extract(*undefined, list));
  EXPECT_TRUE(list.empty());
}

TEST(WeakValue, CloneCopiesOwnedDataAndListsDeeply) {
  auto original = VectorOfWStringType::CreateWeakValue({L"a", L"b"});
  auto copy = original->Clone();
  ASSERT_NE(copy->GetList(), nullptr);
  EXPECT_NE(copy->GetList(), original->GetList());
  std::vector<std::wstring> texts;
  ASSERT_TRUE(VectorOfWStringType::Extract(*copy, texts));
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"a", L"b"}));
}

TEST(StandardTypes, PrimitiveForTheScriptEngineAreExactlyBoolIntAndDouble) {
  EXPECT_TRUE(BoolType::GetInstance().IsESPrimitive());
  EXPECT_TRUE(IntType::GetInstance().IsESPrimitive());
  EXPECT_TRUE(DoubleType::GetInstance().IsESPrimitive());
  EXPECT_FALSE(WStringType::GetInstance().IsESPrimitive());
  EXPECT_FALSE(Color24Type::GetInstance().IsESPrimitive());
  EXPECT_FALSE(VectorOfIntType::GetInstance().IsESPrimitive());
  EXPECT_FALSE(VectorOfDoubleType::GetInstance().IsESPrimitive());
  EXPECT_FALSE(VectorOfVectorOfDoubleType::GetInstance().IsESPrimitive());
  EXPECT_FALSE(VectorOfWStringType::GetInstance().IsESPrimitive());
}

TEST(StandardTypes, ValuesOfAnotherTypeAreRefused) {
  bool flag = false;
  int number = 0;
  std::wstring text;
  EXPECT_FALSE(BoolType::Extract(*IntType::CreateWeakValue(1), flag));
  EXPECT_FALSE(IntType::Extract(*DoubleType::CreateWeakValue(1.0), number));
  EXPECT_FALSE(IntType::Extract(*BoolType::CreateWeakValue(true), number));
  EXPECT_FALSE(WStringType::Extract(*IntType::CreateWeakValue(1), text));
  double real = 0;
  EXPECT_TRUE(DoubleType::Extract(*IntType::CreateWeakValue(3), real));
  EXPECT_EQ(real, 3.0);
}

TEST(StandardTypes, ListsRoundTripItemByItemAndReadASingleValueAsOneItem) {
  std::vector<std::vector<double>> matrix{{1, 0}, {0.5, 2}};
  std::vector<std::vector<double>> back;
  ASSERT_TRUE(VectorOfVectorOfDoubleType::Extract(*VectorOfVectorOfDoubleType::CreateWeakValue(matrix), back));
  EXPECT_EQ(back, matrix);

  std::vector<int> ints;
  ASSERT_TRUE(VectorOfIntType::Extract(*IntType::CreateWeakValue(4), ints));
  EXPECT_EQ(ints, std::vector<int>{4});

  auto mixed = WeakValue::CreateList({IntType::CreateWeakValue(1), WStringType::CreateWeakValue(L"x")});
  ints = {7};
  EXPECT_FALSE(VectorOfIntType::Extract(*mixed, ints));
  EXPECT_EQ(ints, std::vector<int>{7});
  EXPECT_EQ(VectorOfIntType::GetInstance().GetDocName(), "Array of Int");
}

TEST(StandardTypes, ColoursKeepTheirThreeComponents) {
  Color24 colour;
  ASSERT_TRUE(Color24Type::Extract(*Color24Type::CreateWeakValue(Color24(10, 20, 30)), colour));
  EXPECT_EQ(colour, Color24(10, 20, 30));
}

TEST(StandardTypes, TheFreeFunctionsFindTheTypeFromTheHeldType) {
  EXPECT_EQ(&GetInstance(int{}), &IntType::GetInstance());
  EXPECT_EQ(&GetInstance(std::vector<std::wstring>{}), &VectorOfWStringType::GetInstance());
  std::wstring text;
  EXPECT_TRUE(Extract(*CreateWeakValue(std::wstring(L"t")), text));
  EXPECT_EQ(text, L"t");
}

TEST(Dumps, ShowTheTypeNameAndTheItemsInOrder) {
  DumpData data;
  data.AddWStringItem("Type", L"NULL");
  data.AddIntItem("ID", -3);
  data.AddBoolItem("Hidden", true);
  data.AddDoubleItem("aperture", 0.25);
  EXPECT_EQ(DumpResult("VizElement", "", data).GetDumpString(),
            L"VizElement {Type = NULL, ID = -3, Hidden = true, aperture = 0.25}");
  std::shared_ptr<WeakValue> value = IntType::CreateWeakValue(7);
  EXPECT_EQ(IntType::GetInstance().DumpUsingWeakValue(value), L"Int {value = 7}");
}

TEST(EnumInfo, KeepsItsEntriesInInsertionOrder) {
  EnumInfo table;
  EXPECT_EQ(table.AddValue("Unknown", 0), 0);
  EXPECT_EQ(table.AddValue("Text", 5), 1);
  std::vector<EnumInfo::Entry> entries(table.Begin(), table.End());
  EXPECT_EQ(entries, (std::vector<EnumInfo::Entry>{{"Unknown", 0}, {"Text", 5}}));
}

int reports = 0;
void CountReport(const char*, const char*, int) { ++reports; }

TEST(ContractChecks, OnlyFailedConditionsAreReportedAndNothingIsThrown) {
  ZOLContractHandler previous = SetZOLContractHandler(&CountReport);
  reports = 0;
  ZOLContractAssertImpl(true, "fine", __FILE__, __LINE__);
  ZOLContractAssertImpl(false, nullptr, __FILE__, __LINE__);
  EXPECT_EQ(reports, 1);
  SetZOLContractHandler(previous);
}

}  // namespace
