// The framework's script values: ownership, lists, the standard types' conversions, dumps,
// enumeration tables and contract reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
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

TEST(WeakValue, AWrappedValueOwnsItsDataAndItsCloneIsIndependent) {
  auto value = WStringType::CreateWeakValue(std::wstring(L"a text longer than an inline buffer"));
  EXPECT_TRUE(value->IsOwner());
  EXPECT_EQ(value->GetTypeName(), WStringType::GetName());
  auto clone = value->Clone();
  EXPECT_TRUE(clone->IsOwner());
  EXPECT_NE(clone->GetDataPointer(), value->GetDataPointer());
  value.reset();
  std::wstring text;
  ASSERT_TRUE(WStringType::Extract(*clone, text));
  EXPECT_EQ(text, L"a text longer than an inline buffer");
}

TEST(StandardTypes, AMovedValueWrapsAsACopiedOneDoes) {
  const std::wstring text = L"moved or copied, the same value";
  std::wstring movable = text;
  auto copied = WStringType::CreateWeakValue(text);
  auto moved = WStringType::CreateWeakValue(std::move(movable));
  for (const auto& value : {copied, moved}) {
    EXPECT_EQ(value->GetTypeName(), WStringType::GetName());
    EXPECT_TRUE(value->IsOwner());
    std::wstring out;
    ASSERT_TRUE(WStringType::Extract(*value, out));
    EXPECT_EQ(out, text);
  }
  // A list type builds a list of element values either way.
  const std::vector<std::wstring> items{L"a", L"b"};
  std::vector<std::wstring> movableItems = items;
  auto copiedList = VectorOfWStringType::CreateWeakValue(items);
  auto movedList = VectorOfWStringType::CreateWeakValue(std::move(movableItems));
  for (const auto& value : {copiedList, movedList}) {
    ASSERT_NE(value->GetList(), nullptr);
    EXPECT_EQ(value->GetList()->size(), 2u);
    std::vector<std::wstring> out;
    ASSERT_TRUE(VectorOfWStringType::Extract(*value, out));
    EXPECT_EQ(out, items);
  }
}

// Whatever a type reads in place, its Extract reads too, to the same value; values that need a
// conversion or a list walk are never read in place.
template <class Type>
void ExpectInPlaceReadsAgreeWithExtract(const std::vector<std::shared_ptr<WeakValue>>& values,
                                        std::vector<bool> expectedInPlace) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(Type::GetName() + " on value " + std::to_string(i));
    const auto* held = Type::FindHeld(*values[i]);
    EXPECT_EQ(held != nullptr, expectedInPlace[i]);
    if (!held) continue;
    EXPECT_EQ(static_cast<const void*>(held), values[i]->GetDataPointer());
    typename std::remove_cv_t<std::remove_pointer_t<decltype(held)>> extracted{};
    ASSERT_TRUE(Type::Extract(*values[i], extracted));
    EXPECT_EQ(extracted, *held);
  }
}

TEST(StandardTypes, ReadInPlaceOnlyValuesOfExactlyTheirType) {
  int borrowed = 12;
  void* borrowedData = &borrowed;
  void* noData = nullptr;
  const std::vector<std::shared_ptr<WeakValue>> values = {
      IntType::CreateWeakValue(3),
      DoubleType::CreateWeakValue(2.5),
      WStringType::CreateWeakValue(L"text"),
      Color24Type::CreateWeakValue(Color24(1, 2, 3)),
      VectorOfIntType::CreateWeakValue({1, 2}),
      WeakValue::CreateNullWeakValue(),
      std::make_shared<WeakValue>(borrowedData, IntType::GetName(), false),
      std::make_shared<WeakValue>(noData, IntType::GetName(), false),
  };
  ExpectInPlaceReadsAgreeWithExtract<IntType>(values, {true, false, false, false, false, false, true, false});
  // An int converts to a double: read by Extract, never in place.
  ExpectInPlaceReadsAgreeWithExtract<DoubleType>(values, {false, true, false, false, false, false, false, false});
  ExpectInPlaceReadsAgreeWithExtract<WStringType>(values, {false, false, true, false, false, false, false, false});
  ExpectInPlaceReadsAgreeWithExtract<Color24Type>(values, {false, false, false, true, false, false, false, false});
  ExpectInPlaceReadsAgreeWithExtract<VectorOfIntType>(values, {false, false, false, false, false, false, false, false});
  double real = 0;
  EXPECT_TRUE(DoubleType::Extract(*values[0], real));
  std::vector<int> ints;
  EXPECT_TRUE(VectorOfIntType::Extract(*values[4], ints));
  EXPECT_EQ(ints, (std::vector<int>{1, 2}));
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

// Tables of every length around the room kept in the table itself, reserved or not, read
// after a copy and a move, with names long enough to live on the heap; the last name added
// is one of the table's own.
TEST(EnumInfo, KeepsOrderAndPositionsAtEveryLength) {
  for (const std::size_t reserved : {0u, 3u, 6u, 20u}) {
    for (std::size_t count = 0; count <= 10; ++count) {
      SCOPED_TRACE(testing::Message() << "reserved " << reserved << ", count " << count);
      EnumInfo table;
      table.Reserve(reserved);
      std::vector<EnumInfo::Entry> expected;
      for (std::size_t i = 0; i < count; ++i) {
        expected.emplace_back("anOptionValueNameOnTheHeap" + std::to_string(i), static_cast<int>(10 * i));
        EXPECT_EQ(table.AddValue(expected.back().first, expected.back().second), static_cast<int>(i));
      }
      // A name read out of the table itself, added when the table is full or not.
      if (count > 0) {
        expected.emplace_back(expected.front().first, -1);
        EXPECT_EQ(table.AddValue(table.Begin()->first, -1), static_cast<int>(count));
      }
      const EnumInfo copy = table;
      // Assigned over tables that hold entries of their own, inline and on the heap.
      EnumInfo assigned;
      for (int i = 0; i < 2; ++i) assigned.AddValue("anEarlierEntryOnTheHeap", i);
      assigned = copy;
      EnumInfo moveAssigned;
      for (int i = 0; i < 7; ++i) moveAssigned.AddValue("anEarlierEntryOnTheHeap", i);
      EnumInfo source = copy;
      moveAssigned = std::move(source);
      EXPECT_EQ(source.Size(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from table is the test
      const EnumInfo moved = std::move(table);
      for (const EnumInfo* read : std::initializer_list<const EnumInfo*>{&copy, &moved, &assigned, &moveAssigned}) {
        EXPECT_EQ(read->Size(), expected.size());
        EXPECT_EQ(std::vector<EnumInfo::Entry>(read->Begin(), read->End()), expected);
      }
    }
  }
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
