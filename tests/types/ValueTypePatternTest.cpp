// What the five value types share: name, description, singleton, wrapping and reading, the
// undefined value, refusal of other types, the function-pointer interfaces the host calls and
// the element-from-vector function. One typed suite runs over all five.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "module/QexCommandsEntry.h"
#include "support/ValueTypeSamples.h"
#include "types/ValueTypes.h"

namespace {

using namespace Tarv::Qex;

// Each case gives the type under test and what the suite expects of it. The property names are
// compared as a whole vector, so their order counts.
struct ElementCase {
  using Type = VizElementType;
  static std::vector<std::string> Properties() { return {"refid", "id"}; }
  static std::string Name() { return "VizElement"; }
  static std::string DocName() { return "VizElement"; }
  // The text is compared in full, so a change to the type's description has to be made here too.
  static constexpr const wchar_t* kDescription =
      L"Type to encapsulate the ID of a VizElement from the VizProductStructure.";
  static VizElementHolder Sample() { return samples::Element(1); }
};

struct InstanceCase {
  using Type = VizInstanceType;
  static std::vector<std::string> Properties() { return {"refid"}; }
  static std::string Name() { return "VizInstance"; }
  static std::string DocName() { return "VizInstance"; }
  static constexpr const wchar_t* kDescription =
      L"Type to encapsulate the an Instance of a Reference from the ProductStructure.";
  // The empty step in the middle of the path must survive wrapping and copying; a type that
  // skipped empty names would give back two steps, not three.
  static VizInstanceHolder Sample() { return samples::Instance(3, {L"Top", L"", L"Leaf"}); }
};

// The ray publishes no properties, although its dump does show an aperture.
struct RayCase {
  using Type = QEXPickRayType;
  static std::vector<std::string> Properties() { return {}; }
  static std::string Name() { return "QEXPickRay"; }
  static std::string DocName() { return "QEXPickRay"; }
  static constexpr const wchar_t* kDescription = L"Type to encapsulate a pick ray.";
  static QEXPickRay Sample() { return samples::Ray(); }
};

struct ElementListCase {
  using Type = VectorOfVizElementType;
  static std::vector<std::string> Properties() { return {}; }
  // A list type's own name is the vector prefix followed by the element name, while the values it
  // makes report just the prefix as their type name.
  static std::string Name() { return WeakValue::GetVectorName() + "VizElement"; }
  static std::string DocName() { return "Array of VizElement"; }
  static constexpr const wchar_t* kDescription = L"std::vector<VizElementHolder>";
  static std::vector<VizElementHolder> Sample() {
    // The default-made item in the middle checks that empty items keep their place.
    return {samples::Element(5), VizElementHolder(), samples::Element(9)};
  }
};

struct InstanceListCase {
  using Type = VectorOfVizInstanceType;
  static std::vector<std::string> Properties() { return {}; }
  static std::string Name() { return WeakValue::GetVectorName() + "VizInstance"; }
  static std::string DocName() { return "Array of VizInstance"; }
  static constexpr const wchar_t* kDescription = L"std::vector<VizInstanceHolder>";
  static std::vector<VizInstanceHolder> Sample() {
    // The paths have one and two steps, so the items differ in shape as well as in content.
    return {samples::Instance(11, {L"A"}), samples::Instance(13, {L"A", L"B"})};
  }
};

// Takes the held type from the type's H, so every test below can declare outputs and expected
// values without knowing which of the five types it runs on.
template <class Case>
class ValueTypePattern : public testing::Test {
 protected:
  using TypeUnderTest = typename Case::Type;
  using Held = typename TypeUnderTest::H;
  static const TypeUnderTest& Instance() { return TypeUnderTest::GetInstance(); }
};

using AllTypes = testing::Types<ElementCase, InstanceCase, RayCase, ElementListCase, InstanceListCase>;
TYPED_TEST_SUITE(ValueTypePattern, AllTypes);

TYPED_TEST(ValueTypePattern, HasItsNameDescriptionAndSize) {
  using Type = typename TestFixture::TypeUnderTest;
  const auto& type = TestFixture::Instance();
  EXPECT_EQ(Type::GetName(), TypeParam::Name());
  EXPECT_EQ(type.GetDescription(), TypeParam::kDescription);
  EXPECT_EQ(type.GetDocName(false), TypeParam::DocName());
  // The size is that of the held C++ type; for a list this is the vector object alone, whatever
  // the number of items.
  EXPECT_EQ(type.SizeOf(), sizeof(typename TestFixture::Held));
  EXPECT_FALSE(type.IsESPrimitive());
  EXPECT_EQ(type.GetNullPointer(), nullptr);
}

TYPED_TEST(ValueTypePattern, IsOneObjectReachedFromTheTypeTheHeldTypeAndItsName) {
  using Type = typename TestFixture::TypeUnderTest;
  const auto& type = TestFixture::Instance();
  EXPECT_EQ(&Type::GetInstance(), &type);
  // The argument is there only to choose the overload by its type; its content does not matter.
  EXPECT_EQ(&GetInstance(typename TestFixture::Held()), &type);
  // The lookup by name must find the same object. A second instance under the same name would
  // break the comparison of types by address.
  EXPECT_EQ(ZOLCommandsNamespace::StrongTypeBase::Find(TypeParam::Name()), &type);
}

TYPED_TEST(ValueTypePattern, AWrappedValueReadsBackUnchanged) {
  using Type = typename TestFixture::TypeUnderTest;
  // One sample goes through three routes: the type's static functions, the free functions that are
  // chosen by the held type, and a clone.
  const auto sample = TypeParam::Sample();
  const auto value = Type::CreateWeakValue(sample);
  ASSERT_TRUE(value);
  EXPECT_TRUE(value->IsOwner());
  typename TestFixture::Held out{};
  ASSERT_TRUE(Type::Extract(*value, out));
  samples::ExpectSame(out, sample);

  // The free functions find the same type.
  const auto freeValue = CreateWeakValue(sample);
  typename TestFixture::Held freeOut{};
  ASSERT_TRUE(Extract(*freeValue, freeOut));
  samples::ExpectSame(freeOut, sample);

  // A copy of the value owns a copy of the data.
  const auto clone = value->Clone();
  typename TestFixture::Held cloneOut{};
  ASSERT_TRUE(Type::Extract(*clone, cloneOut));
  samples::ExpectSame(cloneOut, sample);
}

TYPED_TEST(ValueTypePattern, ReadsItsOwnValuesInPlaceButNeverAList) {
  using Type = typename TestFixture::TypeUnderTest;
  using H = typename TestFixture::Held;
  const auto value = Type::CreateWeakValue(TypeParam::Sample());
  // The test asks the value itself whether it is a list, so the same body holds for plain and list
  // types and only the expectations flip.
  const bool isList = value->GetList() != nullptr;
  const H* held = Type::FindHeld(*value);
  EXPECT_EQ(held == nullptr, isList);
  if (held) {
    // Equal addresses show that FindHeld returns the value's own data and makes no copy. The
    // pointer is therefore usable only as long as the value lives.
    EXPECT_EQ(static_cast<const void*>(held), value->GetDataPointer());
    samples::ExpectSame(*held, TypeParam::Sample());
  }
  EXPECT_EQ(Type::FindHeld(WeakValue()), nullptr);
  EXPECT_EQ(Type::FindHeld(*ZOLCommandsNamespace::IntType::CreateWeakValue(1)), nullptr);

  // Data of the held type under the type's own name: a plain value reads it in place; a list
  // type reads lists only, in place or not.
  H data = TypeParam::Sample();
  void* pointer = &data;
  // The false makes the value a non-owner, which is needed because the data is a local variable
  // that must not be freed.
  const WeakValue named(pointer, Type::GetName(), false);
  H out{};
  // A list type refuses this even though the name and the data fit, because a list value has to
  // carry separate items and not a pointer to a vector.
  EXPECT_EQ(Type::FindHeld(named) == &data, !isList);
  EXPECT_EQ(Type::Extract(named, out), !isList);
}

TYPED_TEST(ValueTypePattern, AnUndefinedValueReadsAsTheDefault) {
  using Type = typename TestFixture::TypeUnderTest;
  using H = typename TestFixture::Held;
  // The output starts out filled, so a read that returned true and wrote nothing would fail the
  // comparison.
  auto out = TypeParam::Sample();
  ASSERT_TRUE(Type::Extract(WeakValue(), out));
  samples::ExpectSame(out, H());
  EXPECT_TRUE(Type::CanGetFromUndefined());
  samples::ExpectSame(Type::GetFromUndefinedPrimitive(), H());

  const auto* undefined = TestFixture::Instance().GetInitializeFromUndefinedFunctionInterface();
  ASSERT_NE(undefined, nullptr);
  ASSERT_EQ(undefined->function, reinterpret_cast<ZOLGenericFunction>(&Type::GetFromUndefinedNonPrimitive));
  // The stored function is cast back to its real signature and called at once. It returns a heap
  // object that the caller owns.
  std::unique_ptr<H> made(reinterpret_cast<H* (*)()>(undefined->function)());
  ASSERT_TRUE(made);
  samples::ExpectSame(*made, H());
}

TYPED_TEST(ValueTypePattern, AValueOfAnotherTypeIsRefusedAndLeavesTheOutputAlone) {
  using Type = typename TestFixture::TypeUnderTest;
  const auto sample = TypeParam::Sample();
  const auto text = ZOLCommandsNamespace::CreateWeakValue(std::wstring(L"not mine"));
  auto out = sample;
  // Extract and Get differ for undefined values of list types, but both must refuse a foreign
  // value.
  EXPECT_FALSE(Type::Extract(*text, out));
  EXPECT_FALSE(Type::Get(*text, out));
  samples::ExpectSame(out, sample);

  auto asShared = std::shared_ptr<WeakValue>(ZOLCommandsNamespace::CreateWeakValue(7));
  // The refusal is caught as std::logic_error, so here the specific type does reach the caller,
  // unlike failures in the translated functions.
  try {
    TestFixture::Instance().DumpUsingWeakValue(asShared);
    ADD_FAILURE() << "dumped a foreign value";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "could not extract the strong type from the weakvalue");
  }
}

TYPED_TEST(ValueTypePattern, NoValueIsNull) {
  using Type = typename TestFixture::TypeUnderTest;
  using H = typename TestFixture::Held;
  const auto* isNull = TestFixture::Instance().GetIsNullFunctionInterface();
  ASSERT_NE(isNull, nullptr);
  ASSERT_EQ(isNull->function, reinterpret_cast<ZOLGenericFunction>(&Type::IsNullNonPrimitive));
  // The function takes the value by reference, so there is no pointer that could be null, and even
  // a default-made value answers false.
  const auto function = reinterpret_cast<bool (*)(const H&)>(isNull->function);
  EXPECT_FALSE(function(H()));
  EXPECT_FALSE(function(TypeParam::Sample()));
  EXPECT_FALSE(Type::IsNullPrimitive(H()));
}

TYPED_TEST(ValueTypePattern, TheHostDumpsAndFreesThroughTheFunctionsInterface) {
  using Type = typename TestFixture::TypeUnderTest;
  using H = typename TestFixture::Held;
  const auto& type = TestFixture::Instance();
  const auto* functions = type.GetStrongTypeFunctionsInterface();
  ASSERT_NE(functions, nullptr);
  ASSERT_EQ(functions->dumpFunction, reinterpret_cast<ZOLGenericFunction>(&Type::DumpESNonPrimitive));
  ASSERT_EQ(functions->destructorFunction, reinterpret_cast<ZOLGenericFunction>(&Type::DestructorFunction));

  const auto sample = TypeParam::Sample();
  // The dump function returns a new string, so the result goes straight into a unique_ptr.
  std::unique_ptr<std::wstring> text(reinterpret_cast<std::wstring* (*)(const H&)>(functions->dumpFunction)(sample));
  ASSERT_TRUE(text);
  // The host's route and the typed route must give the same text; the value route further down is
  // checked against it as well.
  EXPECT_EQ(*text, type.Dump(sample, "").GetDumpString());
  // Only the name and the opening brace are compared, because what follows differs from type to
  // type.
  const std::wstring prefix = std::wstring(Type::GetName().begin(), Type::GetName().end()) + L" {";
  EXPECT_EQ(text->compare(0, prefix.size(), prefix), 0) << *text;
  auto value = Type::CreateWeakValue(sample);
  EXPECT_EQ(type.DumpUsingWeakValue(value), *text);

  // Frees a heap value (the sanitizer build sees a leak or a double free); null is ignored.
  reinterpret_cast<void (*)(H*)>(functions->destructorFunction)(new H(sample));
  Type::DestructorFunction(nullptr);
}

TYPED_TEST(ValueTypePattern, TheElementFromVectorFunctionCopiesAnItemOrSaysWhyNot) {
  using H = typename TestFixture::Held;
  const auto function = TestFixture::Instance().GetGetNonPrimitiveElementFromSTDVectorFunction();
  ASSERT_NE(function, nullptr);
  // Only the non-primitive form is set, in line with IsESPrimitive being false.
  EXPECT_EQ(TestFixture::Instance().GetGetPrimitiveElementFromSTDVectorFunction(), nullptr);

  std::vector<H> list = {H(), TypeParam::Sample()};
  std::unique_ptr<H> item(function(&list, 1));
  ASSERT_TRUE(item);
  // The item must be a copy at its own address. A pointer into the vector would be freed by the
  // unique_ptr and then again by the vector.
  EXPECT_NE(item.get(), &list[1]);
  samples::ExpectSame(*item, list[1]);

  struct Case {
    std::vector<H>* list;
    int index;
    const char* message;
  };
  // The list has two items, so 0 and 1 are valid, and -1 and 2 are the nearest indexes outside on
  // either side. The index is a signed int, so the negative side needs its own case.
  const Case cases[] = {
      {nullptr, 0, "NULL pointer in GetNonPrimitiveElementFromSTDVector"},
      {&list, -1, "invalid vector<T> subscript"},
      {&list, 2, "invalid vector<T> subscript"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // The handler for std::logic_error comes first, as it would otherwise be hidden by its base;
    // only a plain std::exception with the right text passes.
    try {
      std::unique_ptr<H> none(function(c.list, c.index));
      ADD_FAILURE() << "no exception";
    } catch (const std::logic_error&) {  // std::out_of_range included
      ADD_FAILURE() << "not translated";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TYPED_TEST(ValueTypePattern, ListsItsPropertiesAndNoMethods) {
  const auto& type = TestFixture::Instance();
  // The stale entries must be gone afterwards, which shows that the call replaces the content of
  // both vectors and does not append to it.
  std::vector<std::string> names = {"stale"};
  std::vector<std::wstring> descriptions = {L"stale"};
  type.GetPropertyNamesAndDescription(nullptr, names, descriptions);
  EXPECT_EQ(names, TypeParam::Properties());
  // Names and descriptions are matched by index, so the two vectors must have the same length.
  EXPECT_EQ(descriptions.size(), names.size());
  EXPECT_TRUE(type.GetMethodManager()->GetAll().empty());
  EXPECT_EQ(type.GetPropertyManagerPointer(), &type.GetPropertyManager());
}

TYPED_TEST(ValueTypePattern, DuplicateAndDeleteWorkOnTheHeldType) {
  using H = typename TestFixture::Held;
  const auto& type = TestFixture::Instance();
  // The type works on void pointers here, so the data must really be an H made with new; Delete
  // frees it as that type.
  void* data = new H(TypeParam::Sample());
  void* copy = type.Duplicate(data);
  ASSERT_NE(copy, nullptr);
  samples::ExpectSame(*static_cast<H*>(copy), TypeParam::Sample());
  // Delete resets the caller's pointer to null, so the pointer cannot be used again by mistake.
  // Original and copy are separate objects and each is deleted once.
  type.Delete(data);
  EXPECT_EQ(data, nullptr);
  type.Delete(copy);
  EXPECT_EQ(copy, nullptr);
}

TEST(ValueTypeRegistration, TheRootModuleRegistersTheFiveTypesInOrder) {
  const auto root = CreateAndInitQexCommands();
  // The module's types are compared by address and in order: each element type comes directly
  // before its list type, and the ray comes last.
  const std::vector<const ZOLCommandsNamespace::StrongTypeBase*> expected = {
      &VizElementType::GetInstance(), &VectorOfVizElementType::GetInstance(), &VizInstanceType::GetInstance(),
      &VectorOfVizInstanceType::GetInstance(), &QEXPickRayType::GetInstance()};
  EXPECT_EQ(root->GetTypes(), expected);
  // The types belong to the root alone, so a child module that registered one as well would fail
  // here.
  for (const auto& child : root->GetChildren()) EXPECT_TRUE(child->GetTypes().empty());
}

}  // namespace
