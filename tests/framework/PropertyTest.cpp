// Typed properties: conversion through the strong type, copies between commands, the options
// property they yield, and the errors of a property without implementation.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/Property.h"
#include "support/SampleCommands.h"

namespace {

using ZOLCommandsNamespace::BoolType;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::WStringType;
using TextProperty = Property<std::wstring, WStringType>;

/// Whether the implementation Impl can be made with the script-engine pair (SetES, GetES).
template <class Impl, class SetES, class GetES>
constexpr bool kTakesPair =
    std::is_constructible_v<Impl, std::string, std::wstring, std::wstring, PropertyBase::InOutType,
                            PropertyBase::ArgRequirement, CommandBase*, typename Impl::SetFunction,
                            typename Impl::GetFunction, SetES, GetES>;

// The member's type alone chooses the form: a property has no way to hold the pair of the other.
TEST(PropertyForm, TheMemberTypeFixesWhichScriptEnginePairThePropertyTakes) {
  using Flag = PropertyImpl<bool, BoolType>;
  using Text = PropertyImpl<std::wstring, WStringType>;
  // The inner parentheses are needed: the preprocessor would otherwise split the template argument
  // list at its commas and hand the macro too many arguments.
  EXPECT_TRUE((kTakesPair<Flag, Flag::PrimitiveSetESFunction, Flag::PrimitiveGetESFunction>));
  // Written as a real constructor call, a refused pair would stop the build. The trait turns the
  // refusal into a constant false that a test can check.
  EXPECT_FALSE((kTakesPair<Flag, Flag::NonPrimitiveSetESFunction, Flag::NonPrimitiveGetESFunction>));
  EXPECT_TRUE((kTakesPair<Text, Text::NonPrimitiveSetESFunction, Text::NonPrimitiveGetESFunction>));
  EXPECT_FALSE((kTakesPair<Text, Text::PrimitiveSetESFunction, Text::PrimitiveGetESFunction>));
}

/// A property handle without implementation.
class EmptyProperty : public PropertyBase {
 public:
  EmptyProperty() = default;
};

// The test framework makes a fresh fixture for each test, so the member starts out empty. The
// checks for an empty text below rely on that.
struct EchoFixture : ::testing::Test {
  std::shared_ptr<CommandBase> echo{sample::Echo::CreateCommandObject()};
  // The reference leads into the reflection info of `echo`, so it must not be used after `echo` is
  // reset. "text" must be registered, because the result of Find is dereferenced at once.
  const PropertyBase& Text() const { return *echo->GetReflectionInfo().GetProperties().Find("text"); }
  // Reads through the command's own getter and not through the property, so a wrong write by the
  // property can't be hidden by an equally wrong read. The cast holds because `echo` is made by
  // Echo itself.
  std::wstring TextValue() const { return static_cast<const sample::Echo&>(*echo).GetText(); }
};

TEST_F(EchoFixture, SetFromWeakValueConvertsOrLeavesTheMemberAlone) {
  EXPECT_TRUE(Text().SetFromWeakValue(WStringType::CreateWeakValue(L"hello")));
  EXPECT_EQ(TextValue(), L"hello");
  // A value of another strong type and a null pointer are both answered with false, not with an
  // exception. The member is set to "hello" first so that a refused call which cleared it would
  // show.
  EXPECT_FALSE(Text().SetFromWeakValue(IntType::CreateWeakValue(5)));
  EXPECT_FALSE(Text().SetFromWeakValue(nullptr));
  EXPECT_EQ(TextValue(), L"hello");
}

TEST_F(EchoFixture, CanExtractAnswersWithoutTouchingTheMember) {
  EXPECT_TRUE(Text().CanExtract(WStringType::CreateWeakValue(L"other")));
  EXPECT_FALSE(Text().CanExtract(IntType::CreateWeakValue(1)));
  EXPECT_EQ(TextValue(), L"");
}

TEST_F(EchoFixture, GetWeakValueReplacesWhatTheOutputHeld) {
  Text().SetFromWeakValue(WStringType::CreateWeakValue(L"now"));
  // The output starts with an integer in it. Had GetWeakValue left it there, the extraction as
  // text below would fail.
  std::shared_ptr<WeakValue> out = IntType::CreateWeakValue(3);
  Text().GetWeakValue(out);
  std::wstring text;
  ASSERT_TRUE(WStringType::Extract(*out, text));
  EXPECT_EQ(text, L"now");
}

TEST_F(EchoFixture, CopyValueFromCopiesFromAnotherCommandOfTheSameClass) {
  // This second command must live as long as `sourceText`, which refers into its reflection info.
  std::shared_ptr<CommandBase> source(sample::Echo::CreateCommandObject());
  const PropertyBase& sourceText = *source->GetReflectionInfo().GetProperties().Find("text");
  sourceText.SetFromWeakValue(WStringType::CreateWeakValue(L"copied"));
  Text().CopyValueFrom(sourceText);
  EXPECT_EQ(TextValue(), L"copied");
  // The source still has its text: the value is copied, not moved out.
  EXPECT_EQ(static_cast<const sample::Echo&>(*source).GetText(), L"copied");
}

TEST_F(EchoFixture, CopyValueFromAPropertyOfAnotherMemberTypeIsRefused) {
  const PropertyBase& count = *echo->GetReflectionInfo().GetProperties().Find("count");
  // The mismatch shows up only at run time, since both sides are plain PropertyBase references.
  // The throw must come before any write, which the empty text afterwards confirms.
  EXPECT_THROW(Text().CopyValueFrom(count), std::logic_error);
  EXPECT_EQ(TextValue(), L"");
}

TEST_F(EchoFixture, DownCastSharesTheImplementationAndGetReadsTheMember) {
  Text().SetFromWeakValue(WStringType::CreateWeakValue(L"shared"));
  TextProperty typed = TextProperty::DownCast(Text());
  // Equal pointers mean that the typed handle is a second view of one implementation, so Get reads
  // the member of `echo` itself.
  EXPECT_EQ(PropertyBase::GetImplsPtr(typed), PropertyBase::GetImplsPtr(Text()));
  EXPECT_EQ(typed.Get(), L"shared");
}

TEST(PropertyWithoutImpl, DownCastAndGetReportTheirOwnMessages) {
  EmptyProperty empty;
  try {
    TextProperty::DownCast(empty);
    // Reached only if nothing was thrown. Without it the test would pass silently in that case.
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unset Impl while attempting to down-cast.");
  }
  // Built directly from a null pointer, this handle gets past the check in DownCast, so the
  // failure is left to Get. The braces matter: with round brackets in their place the line would
  // declare a function.
  TextProperty typed(std::shared_ptr<PropertyImplBase>{});
  try {
    typed.Get();
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Null impl pointer.");
  }
}

TEST_F(EchoFixture, TheRegisteredCopyKeepsTheImplementationAlive) {
  // A weak pointer observes the implementation without owning it, so it can't itself keep alive
  // what the test watches.
  std::weak_ptr<PropertyImplBase> impl;
  {
    TextProperty local = TextProperty::DownCast(Text());
    impl = PropertyBase::GetImplsPtr(local);
  }
  EXPECT_FALSE(impl.expired());
  // With the local handle gone, destroying the command must release the last owner. An
  // implementation still alive after this would be held somewhere outside the command.
  echo.reset();
  EXPECT_TRUE(impl.expired());
}

TEST_F(EchoFixture, CreateStrongTypePropertyYieldsADetachedOptionsProperty) {
  const PropertyBase& count = *echo->GetReflectionInfo().GetProperties().Find("count");
  ZOLCommandsNamespace::StrongTypePropertyBase options = count.CreateStrongTypeProperty();
  ASSERT_TRUE(options.IsValid());
  EXPECT_EQ(options.GetName(), "count");
  EXPECT_EQ(options.GetDescription(), L"How often.");
  EXPECT_EQ(options.GetTypeName(), "");
  // Null accessors are what makes the property detached: it carries name and description but no
  // way to reach the member of the command.
  EXPECT_EQ(options.GetImpl()->GetGetFunction(), nullptr);
  EXPECT_EQ(options.GetImpl()->GetSetFunction(), nullptr);
  EXPECT_EQ(count.GetName(), "count");
}

}  // namespace
