// The two list types, twins over their element types: a list value of element values in both
// directions, a single element value as a one-item list, refusal of a list with a foreign
// item, and the list methods through which the host builds and reads lists item by item.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/ContractAssert.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "support/ValueTypeSamples.h"
#include "types/ElementFromVector.h"
#include "types/ValueTypes.h"

namespace {

using namespace Tarv::Qex;

// Binds a list type to its element type and to a maker of numbered items, so one typed suite can
// run every test over both list types. Inside a test, TypeParam is this struct and TestFixture is
// the fixture built from it.
struct ElementLists {
  using ListType = VectorOfVizElementType;
  using ElementType = VizElementType;
  static VizElementHolder Item(std::size_t n) { return samples::Element(n); }
};

// Item(4) gets the path Root, Item4, so two items with different numbers also differ in their
// paths.
struct InstanceLists {
  using ListType = VectorOfVizInstanceType;
  using ElementType = VizInstanceType;
  static VizInstanceHolder Item(std::size_t n) { return samples::Instance(n, {L"Root", L"Item" + std::to_wstring(n)}); }
};

// The held types are derived from the element type's H, so a case names only the list type, the
// element type and the item maker. The tests must spell out TestFixture:: because the fixture is a
// dependent base.
template <class Case>
class ListTypes : public testing::Test {
 protected:
  using ListsT = typename Case::ListType;
  using ElementsT = typename Case::ElementType;
  using ItemT = typename ElementsT::H;
  using ListT = std::vector<ItemT>;

  // Index 2 is a default-made item between filled ones, so a list that dropped or moved empty
  // items would not compare equal. Several tests also use these four items as old content of an
  // output, to see whether a read replaces it or keeps it.
  static ListT Sample() { return {Case::Item(1), Case::Item(2), ItemT(), Case::Item(3)}; }
};

using BothLists = testing::Types<ElementLists, InstanceLists>;
TYPED_TEST_SUITE(ListTypes, BothLists);

TYPED_TEST(ListTypes, AListWrapsIntoOneOwningElementValuePerItemInOrder) {
  using Lists = typename TestFixture::ListsT;
  using Elements = typename TestFixture::ElementsT;
  const auto sample = TestFixture::Sample();
  const auto value = Lists::CreateWeakValue(sample);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->GetTypeName(), WeakValue::GetVectorName());
  EXPECT_TRUE(value->IsOwner());
  // A list value carries its items behind GetList, which is null for a plain value; the asserts
  // stop the test before a null or short list is indexed.
  const WeakValue::List* items = value->GetList();
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), sample.size());
  for (std::size_t i = 0; i < sample.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE((*items)[i]);
    EXPECT_EQ((*items)[i]->GetTypeName(), Elements::GetName());
    EXPECT_TRUE((*items)[i]->IsOwner());
    typename TestFixture::ItemT item;
    // Each item is read with the element type's own Extract, which shows that a list item is an
    // ordinary element value and needs nothing from the list type to be read.
    ASSERT_TRUE(Elements::Extract(*(*items)[i], item));
    samples::ExpectSame(item, sample[i]);
  }

  typename TestFixture::ListT back;
  ASSERT_TRUE(Lists::Extract(*value, back));
  samples::ExpectSame(back, sample);
}

TYPED_TEST(ListTypes, AnEmptyListWrapsAndReadsBackEmpty) {
  using Lists = typename TestFixture::ListsT;
  const auto value = Lists::CreateWeakValue({});
  ASSERT_NE(value->GetList(), nullptr);
  EXPECT_TRUE(value->GetList()->empty());
  // The output starts with four items, so a read that returned true without clearing it would be
  // caught.
  auto out = TestFixture::Sample();
  ASSERT_TRUE(Lists::Extract(*value, out));
  EXPECT_TRUE(out.empty());
}

// The two readers are not interchangeable for undefined. Extract takes it as the list's own
// default, with no items; Get takes it as one element's default, with one item.
TYPED_TEST(ListTypes, UndefinedIsEmptyThroughExtractButOneDefaultItemThroughGet) {
  using Lists = typename TestFixture::ListsT;
  using Item = typename TestFixture::ItemT;
  auto out = TestFixture::Sample();
  ASSERT_TRUE(Lists::Extract(WeakValue(), out));
  EXPECT_TRUE(out.empty());

  // The output is empty after the step above, so the single default item can only come from Get.
  ASSERT_TRUE(Lists::Get(WeakValue(), out));
  samples::ExpectSame(out, typename TestFixture::ListT{Item()});
}

// An argument that expects a list may be given one element value; item 7 alone must come out as a
// list of size one.
TYPED_TEST(ListTypes, ASingleElementValueReadsAsAOneItemList) {
  using Lists = typename TestFixture::ListsT;
  using Elements = typename TestFixture::ElementsT;
  const auto item = TypeParam::Item(7);
  typename TestFixture::ListT out;
  ASSERT_TRUE(Lists::Extract(*Elements::CreateWeakValue(item), out));
  samples::ExpectSame(out, typename TestFixture::ListT{item});
}

TYPED_TEST(ListTypes, AnUndefinedItemReadsAsTheElementsDefault) {
  using Lists = typename TestFixture::ListsT;
  using Elements = typename TestFixture::ElementsT;
  using Item = typename TestFixture::ItemT;
  // The second item is a value object that holds nothing, and it keeps its place as a default
  // item. A null pointer as an item is another matter and is refused in the next test.
  const auto value =
      WeakValue::CreateList({Elements::CreateWeakValue(TypeParam::Item(1)), WeakValue::CreateNullWeakValue()});
  typename TestFixture::ListT out;
  ASSERT_TRUE(Lists::Extract(*value, out));
  samples::ExpectSame(out, typename TestFixture::ListT{TypeParam::Item(1), Item()});
}

TYPED_TEST(ListTypes, AForeignValueOrAListWithAForeignItemIsRefusedAndTheOutputKept) {
  using Lists = typename TestFixture::ListsT;
  using Elements = typename TestFixture::ElementsT;
  // The first case puts the foreign 2 between the good items 1 and 3. A reader that appended
  // straight into the output would already have changed it when it met the 2. The last two cases
  // are a plain foreign value and a list made up wholly of foreign items.
  const std::shared_ptr<WeakValue> refused[] = {
      WeakValue::CreateList({Elements::CreateWeakValue(TypeParam::Item(1)), ZOLCommandsNamespace::CreateWeakValue(2),
                             Elements::CreateWeakValue(TypeParam::Item(3))}),
      WeakValue::CreateList({ZOLCommandsNamespace::CreateWeakValue(std::wstring(L"x"))}),
      WeakValue::CreateList({nullptr}),
      ZOLCommandsNamespace::CreateWeakValue(5),
      ZOLCommandsNamespace::VectorOfIntType::CreateWeakValue({1, 2}),
  };
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    SCOPED_TRACE(i);
    // The output is made afresh for each case, so a change made by one case cannot hide in the
    // next.
    auto out = TestFixture::Sample();
    EXPECT_FALSE(Lists::Extract(*refused[i], out));
    samples::ExpectSame(out, TestFixture::Sample());
  }
}

// The sample has four items, yet the dump shows empty braces: a list adds nothing to the dump
// data, and only its type name appears.
TYPED_TEST(ListTypes, TheDumpOfAListNamesTheTypeAndHasNoItems) {
  using Lists = typename TestFixture::ListsT;
  auto value = Lists::CreateWeakValue(TestFixture::Sample());
  // The narrow name is widened character by character, which works for the plain ASCII names used
  // here.
  const std::string name = Lists::GetName();
  EXPECT_EQ(Lists::GetInstance().DumpUsingWeakValue(value), std::wstring(name.begin(), name.end()) + L" {}");
  EXPECT_TRUE(Lists::GetInstance().GetDumpData(TestFixture::Sample()).IsEmpty());
}

TYPED_TEST(ListTypes, WrappingReportsNothingWhileChecksAreOn) {
  using Lists = typename TestFixture::ListsT;
  // The handler is a lambda without captures, so that it converts to a function pointer; it can
  // reach the counter only because the counter is static. The reset below covers a second run in
  // the same process.
  static int reports = 0;
  reports = 0;
  // The handler and the switch outlive this test, so both old values are kept and put back before
  // the count is checked. The check in between is an EXPECT, since an ASSERT would leave the test
  // early and skip the restore.
  const auto previous = SetZOLContractHandler([](const char*, const char*, int) { ++reports; });
  const bool wasOn = ZOLContractChecksOn;
  ZOLContractChecksOn = true;
  typename TestFixture::ListT out;
  EXPECT_TRUE(Lists::Extract(*Lists::CreateWeakValue(TestFixture::Sample()), out));
  ZOLContractChecksOn = wasOn;
  SetZOLContractHandler(previous);
  EXPECT_EQ(reports, 0);
}

TYPED_TEST(ListTypes, TheListMethodsBuildAndReadAList) {
  using Lists = typename TestFixture::ListsT;
  using Elements = typename TestFixture::ElementsT;
  using Item = typename TestFixture::ItemT;
  using List = typename TestFixture::ListT;
  const auto* methods = Lists::GetInstance().GetVectorMethodsInterface();
  ASSERT_NE(methods, nullptr);
  // A second call must hand out the same table, not build a new one.
  EXPECT_EQ(Lists::GetInstance().GetVectorMethodsInterface(), methods);
  EXPECT_FALSE(methods->elementIsPrimitive);
  EXPECT_EQ(methods->elementFunction, reinterpret_cast<ZOLGenericFunction>(
                                          Elements::GetInstance().GetGetNonPrimitiveElementFromSTDVectorFunction()));

  // The table stores every function as a ZOLGenericFunction. Each must be cast back to its exact
  // signature before the call, because calling through a different signature is undefined
  // behaviour. These five casts therefore spell out the signatures that the list types have to
  // keep.
  const auto create = reinterpret_cast<List* (*)()>(methods->createFunction);
  const auto size = reinterpret_cast<int (*)(List*)>(methods->sizeFunction);
  const auto pushBack = reinterpret_cast<void (*)(List*, Item*)>(methods->pushBackFunction);
  const auto element = reinterpret_cast<Item* (*)(List*, int)>(methods->elementFunction);
  const auto destruct = reinterpret_cast<void (*)(List*)>(methods->destructFunction);

  // The list lives on the heap and belongs to the caller until destruct frees it.
  List* list = create();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(size(list), 0);
  Item first = TypeParam::Item(4);
  Item second = TypeParam::Item(6);
  pushBack(list, &first);
  pushBack(list, &second);
  first = Item();  // the list holds its own copies
  EXPECT_EQ(size(list), 2);
  // Indexes start at 0, so 1 is the second item. The function returns a new copy that the caller
  // must free, hence the unique_ptr.
  std::unique_ptr<Item> read(element(list, 1));
  samples::ExpectSame(*read, second);
  samples::ExpectSame((*list)[0], TypeParam::Item(4));
  // Freeing must go through the table's function; a null list, as in the next call, is accepted
  // and ignored.
  destruct(list);
  destruct(nullptr);

  // The primitive form appends by value.
  List byValue;
  // Here the item itself is passed, where the table's push function above takes a pointer to it.
  PushBackElementToSTDVector<Item>(&byValue, second);
  samples::ExpectSame(byValue, List{second});
}

TYPED_TEST(ListTypes, TheListMethodsRefuseANullListWithTheirOwnMessage) {
  using Item = typename TestFixture::ItemT;
  using List = typename TestFixture::ListT;
  Item item = TypeParam::Item(1);
  struct Case {
    const char* message;
    // The item comes in as a parameter because a lambda that captured it would not convert to this
    // plain function pointer.
    void (*call)(Item&);
  };
  // Each message names the function that was called, so a text shared between them would fail
  // here. The last call returns a heap object when it succeeds, so its result is deleted.
  const Case cases[] = {
      {"NULL pointer in GetSizeFromSTDVector", [](Item&) { GetSizeFromSTDVector<Item>(nullptr); }},
      {"NULL pointer in PushBackElementReferenceToSTDVector",
       [](Item& i) { PushBackElementReferenceToSTDVector<Item>(nullptr, &i); }},
      {"NULL pointer in PushBackElementToSTDVector", [](Item& i) { PushBackElementToSTDVector<Item>(nullptr, i); }},
      {"NULL pointer in GetNonPrimitiveElementFromSTDVector",
       [](Item&) { delete GetNonPrimitiveElementFromSTDVector<List>(nullptr, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call(item);
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// A list type also needs an element function, one that copies a whole inner list out of a vector
// of lists.
TYPED_TEST(ListTypes, TheListsOwnElementFunctionServesListsOfLists) {
  using Lists = typename TestFixture::ListsT;
  using List = typename TestFixture::ListT;
  const auto function = Lists::GetInstance().GetGetNonPrimitiveElementFromSTDVectorFunction();
  ASSERT_NE(function, nullptr);
  std::vector<List> lists = {List{}, TestFixture::Sample()};
  // Index 1 picks the second inner list, and the copy belongs to the caller.
  std::unique_ptr<List> inner(function(&lists, 1));
  samples::ExpectSame(*inner, TestFixture::Sample());
  // With two lists, index 2 is the first one out of range. Handlers are tried in order, so
  // std::out_of_range has to come before its base std::exception; otherwise the base handler would
  // take it and the missing translation would go unnoticed.
  try {
    delete function(&lists, 2);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range&) {
    ADD_FAILURE() << "not translated";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
  }
}

}  // namespace
