// The registration functions check the declared kind against the strong type before anything
// is built, and name the result "returnValue".
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/QexCommandCall.h"
#include "support/SampleCommands.h"

namespace {

// Constructs command classes whose declared kind, primitive or not, contradicts their strong type,
// and collects the message of the logic error that stops them. The template does this for one
// class at a time, and its unique_ptr frees the object should the construction succeed after all.
// The remaining tests build correct commands and check where the script-engine accessors and the
// result ended up.
template <class X>
std::string ConstructionError() {
  return support::MessageOf(support::Failure::Logic,
                            [] { std::unique_ptr<CommandBase> command(X::CreateCommandObject()); });
}

TEST(PropertyRegistration, KindMismatchesStopTheConstructionWithTheirMessages) {
  EXPECT_EQ(
      ConstructionError<sample::WrongArgumentKind>(),
      "You have incorrectly defined a property (name) of strong command (wrongArgument) as a non-primitive type.");
  EXPECT_EQ(ConstructionError<sample::WrongPrimitiveArgument>(),
            "You have incorrectly defined a property (level) of strong command (wrongPrimitive) as a primitive type.");
  // The result's message has two spaces where an argument's message has the property name in
  // brackets. The texts are compared exactly, so that spacing counts.
  EXPECT_EQ(ConstructionError<sample::WrongResultKind>(),
            "You have incorrectly defined the return property  of strong command (wrongResult) as a primitive type.");
  EXPECT_EQ(ConstructionError<sample::WrongNonPrimitiveResult>(),
            "You have incorrectly defined the return property  of strong command (wrongNonPrimitive) as a "
            "non-primitive type.");
}

TEST(PropertyRegistration, ScriptEngineAccessorsLandInThePairOfTheDeclaredKind) {
  std::unique_ptr<CommandBase> echo(sample::Echo::CreateCommandObject());
  const PropertyManager& properties = echo->GetReflectionInfo().GetProperties();
  const PropertyBase* count = properties.Find("count");
  const PropertyBase* text = properties.Find("text");
  ASSERT_TRUE(count && text);
  EXPECT_TRUE(count->IsESPrimitive());
  // Accessors of different signatures are stored as one generic function pointer type, so the
  // expected address is cast to it before comparing. Such a pointer may only be called after
  // casting it back to its real signature, which differs between count and text.
  EXPECT_EQ(count->GetESGetFunction(), reinterpret_cast<ZOLGenericFunction>(&sample::Echo::GetCountStaticES));
  EXPECT_EQ(count->GetESSetFunction(), reinterpret_cast<ZOLGenericFunction>(&sample::Echo::SetCountStaticES));
  EXPECT_FALSE(text->IsESPrimitive());
  EXPECT_EQ(text->GetESGetFunction(), reinterpret_cast<ZOLGenericFunction>(&sample::Echo::GetTextStaticES));
  EXPECT_EQ(text->GetESSetFunction(), reinterpret_cast<ZOLGenericFunction>(&sample::Echo::SetTextStaticES));
}

TEST(PropertyRegistration, TheResultIsAlwaysNamedReturnValueOutAndRequired) {
  std::unique_ptr<CommandBase> flag(sample::Flag::CreateCommandObject());
  const PropertyBase* result = flag->GetReflectionInfo().GetReturnValue();
  // Ends the test here if no result was registered, since each check below goes through this
  // pointer.
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetName(), "returnValue");
  EXPECT_EQ(result->GetDirection(), CommandBase::Out);
  EXPECT_EQ(result->GetRequirement(), CommandBase::Required);
  EXPECT_EQ(result->GetDescription(), L"Always true.");
  EXPECT_TRUE(result->IsESPrimitive());
}

}  // namespace
