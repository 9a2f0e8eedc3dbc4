// The anatomy that every command shares: what its constructor registers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ArgNames.h"
#include "support/SampleCommands.h"

namespace {

using support::NamesOf;

// Builds sample commands through their factories and, without running them, reads back the
// reflection info that each constructor filled in. Echo covers the full set: a required and an
// optional argument, a result registered last, and two argument lists. Flag shows the smallest
// case, and two Echo objects side by side show that registration belongs to the object and not to
// the class.
TEST(CommandAnatomy, ConstructorRegistersCommandInfoPropertiesResultAndArgumentLists) {
  std::unique_ptr<CommandBase> echo(sample::Echo::CreateCommandObject());
  const ReflectionInfo& info = echo->GetReflectionInfo();
  EXPECT_EQ(info.GetScriptName(), "echo");
  EXPECT_EQ(echo->GetName(), "echo");
  EXPECT_EQ(info.GetDescription(), L"Repeats a text.");

  const auto& properties = info.GetProperties().GetAll();
  // Stops the test on a mismatch, because the loop below indexes the three-row table by the number
  // of properties and a fourth would read past its end.
  ASSERT_EQ(properties.size(), 3u);
  struct Expected {
    const char* name;
    const char* type;
    PropertyBase::InOutType direction;
    PropertyBase::ArgRequirement requirement;
    const wchar_t* detailed;
  };
  const Expected expected[] = {{"text", "WString", CommandBase::In, CommandBase::Required, L""},
                               {"count", "Int", CommandBase::In, CommandBase::Optional, L"At least once."},
                               {"returnValue", "WString", CommandBase::Out, CommandBase::Required, L""}};
  for (std::size_t i = 0; i < properties.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(properties[i].GetName(), expected[i].name);
    EXPECT_EQ(properties[i].GetStrongType().GetName(), expected[i].type);
    EXPECT_EQ(properties[i].GetDirection(), expected[i].direction);
    EXPECT_EQ(properties[i].GetRequirement(), expected[i].requirement);
    EXPECT_EQ(properties[i].GetDetailedDescription(), expected[i].detailed);
  }
  ASSERT_EQ(info.GetArgLists().size(), 2u);
  EXPECT_EQ(NamesOf(info.GetArgLists()[0].names), (std::vector<std::string>{"text", "count"}));
  EXPECT_EQ(info.GetArgLists()[0].conversion, nullptr);
  EXPECT_TRUE(info.GetArgLists()[1].names.empty());
  // The list without names is the one that carries a conversion function, so that function belongs
  // to calls with no positional values, while the list of text and count has none.
  EXPECT_NE(info.GetArgLists()[1].conversion, nullptr);
  EXPECT_TRUE(info.ContainsOptionalProperties());
  EXPECT_EQ(echo->SizeOf(), sizeof(sample::Echo));
}

TEST(CommandAnatomy, ACommandWithoutArgumentsStillHasOneEmptyArgumentList) {
  std::unique_ptr<CommandBase> flag(sample::Flag::CreateCommandObject());
  ASSERT_EQ(flag->GetReflectionInfo().GetArgLists().size(), 1u);
  EXPECT_TRUE(flag->GetReflectionInfo().GetArgLists()[0].names.empty());
  EXPECT_FALSE(flag->GetReflectionInfo().ContainsOptionalProperties());
}

TEST(CommandAnatomy, EveryConstructionRegistersAnew) {
  std::unique_ptr<CommandBase> first(sample::Echo::CreateCommandObject());
  std::unique_ptr<CommandBase> second(sample::Echo::CreateCommandObject());
  // Each object's properties reach its own members.
  ASSERT_TRUE(first->GetReflectionInfo().GetProperties().SetPropertyFrom(
      "text", ZOLCommandsNamespace::WStringType::CreateWeakValue(L"one")));
  std::shared_ptr<WeakValue> value;
  second->GetReflectionInfo().GetProperties().GetPropertyValue("text", value);
  std::wstring text;
  ASSERT_TRUE(ZOLCommandsNamespace::WStringType::Extract(*value, text));
  // Only the first object was given "one". If the second object's property still pointed at the
  // first object's member, that text would turn up here.
  EXPECT_EQ(text, L"");
}

}  // namespace
