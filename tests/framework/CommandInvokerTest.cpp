// The generic call path: module and command look-up, argument-list selection by count, named
// values (optional ones through the options constructor), conversion functions, the result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/CommandInvoker.h"
#include "module/CommandFactories.h"
#include "support/QexCommandCall.h"
#include "support/SampleCommands.h"

namespace {

using ZOLCommandsNamespace::BoolType;
using ZOLCommandsNamespace::DoubleType;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::WStringType;

void InitChild(ZOLStrongModule& module) { Tarv::Qex::RegisterCommand<sample::Flag>(module); }

void InitRoot(ZOLStrongModule& module) {
  Tarv::Qex::RegisterCommand<sample::Echo>(module);
  module.AddAndInitialize(std::make_shared<ZOLStrongModule>("child_module", L"Child", "Child", &InitChild, nullptr));
}

struct InvokerFixture : ::testing::Test {
  InvokerFixture() { root->Initialize(); }
  std::shared_ptr<ZOLStrongModule> root =
      std::make_shared<ZOLStrongModule>("root_module", L"Root", "Root", &InitRoot, nullptr);

  std::wstring Echo(const CommandCall& call) {
    std::wstring text;
    auto result = CommandInvoker::Invoke(*root, "Root", "echo", call);
    EXPECT_TRUE(WStringType::Extract(*result, text));
    return text;
  }
  static std::string Refusal(const std::function<void()>& call) {
    return support::MessageOf(support::Failure::InvalidArgument, call);
  }
};

TEST_F(InvokerFixture, FindsModulesByShortNamePath) {
  EXPECT_EQ(&CommandInvoker::FindModule(*root, "Root"), root.get());
  EXPECT_EQ(CommandInvoker::FindModule(*root, "Root.Child").GetName(), "child_module");
  EXPECT_EQ(Refusal([&] { CommandInvoker::FindModule(*root, "Root.Nope"); }), "unknown module \"Root.Nope\"");
  EXPECT_EQ(Refusal([&] { CommandInvoker::FindModule(*root, "Child"); }), "unknown module \"Child\"");
  EXPECT_EQ(Refusal([&] { CommandInvoker::Invoke(*root, "Root", "nope", {}); }),
            "module \"Root\" has no command \"nope\"");
}

TEST_F(InvokerFixture, PositionalValuesSelectTheListOfThatLength) {
  EXPECT_EQ(Echo({{WStringType::CreateWeakValue(L"ab"), IntType::CreateWeakValue(3)}, {}}), L"ababab");
  // A trailing optional argument may be left out.
  EXPECT_EQ(Echo({{WStringType::CreateWeakValue(L"ab")}, {}}), L"abab");
}

TEST_F(InvokerFixture, TheMatchedListsConversionFunctionRunsBeforeTheCommand) {
  sample::Echo::conversions = 0;
  Echo({{}, {{"text", WStringType::CreateWeakValue(L"x")}}});
  EXPECT_EQ(sample::Echo::conversions, 1);
  Echo({{WStringType::CreateWeakValue(L"x")}, {}});
  EXPECT_EQ(sample::Echo::conversions, 1);
}

TEST_F(InvokerFixture, NamedValuesFillRequiredAndOptionalProperties) {
  EXPECT_EQ(Echo({{}, {{"text", WStringType::CreateWeakValue(L"z")}, {"count", IntType::CreateWeakValue(4)}}}),
            L"zzzz");
  const auto* echo = root->FindCommand("echo");
  ASSERT_NE(echo, nullptr);
  EXPECT_NE(echo->optionsFactory, nullptr);
}

TEST_F(InvokerFixture, RefusesWhatTheCommandCannotTake) {
  EXPECT_EQ(Refusal([&] {
              Echo({{IntType::CreateWeakValue(1)}, {}});
            }),
            "echo: argument \"text\" expects a value of type WString");
  EXPECT_EQ(Refusal([&] {
              Echo({{WStringType::CreateWeakValue(L"a"), DoubleType::CreateWeakValue(1.5)}, {}});
            }),
            "echo: argument \"count\" expects a value of type Int");
  EXPECT_EQ(Refusal([&] {
              Echo({{}, {{"count", BoolType::CreateWeakValue(true)}}});
            }),
            "echo: argument \"count\" expects a value of type Int");
  EXPECT_EQ(Refusal([&] { Echo({{}, {{"colour", IntType::CreateWeakValue(1)}}}); }), "echo: no argument \"colour\"");
  EXPECT_EQ(Refusal([&] {
              Echo({{}, {{"returnValue", WStringType::CreateWeakValue(L"x")}}});
            }),
            "echo: no argument \"returnValue\"");
  EXPECT_EQ(Refusal([&] {
              CommandInvoker::Invoke(*root, "Root.Child", "flag", {{IntType::CreateWeakValue(1)}, {}});
            }),
            "flag: no form takes 1 argument");
}

TEST_F(InvokerFixture, ReadsThePrimitiveResultBack) {
  auto result = CommandInvoker::Invoke(*root, "Root.Child", "flag", {});
  bool flag = false;
  ASSERT_TRUE(BoolType::Extract(*result, flag));
  EXPECT_TRUE(flag);
}

// The call path takes the result of a command it is done with through the property's own read,
// which goes through the command's getter.
// Reads the result of a command whose getter throws: the getter's exception must come out.
void ExpectReadThroughTheGetter(const std::function<void(const PropertyBase&)>& read) {
  std::shared_ptr<CommandBase> thrower(sample::Thrower::CreateCommandObject());
  const sample::Thrower::Throwing throwing(sample::Thrower::Runtime, "read through the getter");
  try {
    read(*thrower->GetReflectionInfo().GetReturnValue());
    ADD_FAILURE() << "the getter was not called";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "read through the getter");
  }
}

TEST_F(InvokerFixture, TakesTheResultOutOfItsMemberOrThroughTheCommandsOwnGetter) {
  EXPECT_EQ(Echo({{WStringType::CreateWeakValue(std::wstring(40, L'x')), IntType::CreateWeakValue(2)}, {}}),
            std::wstring(80, L'x'));

  std::shared_ptr<CommandBase> flag(sample::Flag::CreateCommandObject());
  flag->Run();
  std::shared_ptr<WeakValue> taken;
  flag->GetReflectionInfo().GetReturnValue()->GetWeakValue(taken);
  bool value = false;
  ASSERT_TRUE(taken && BoolType::Extract(*taken, value));
  EXPECT_TRUE(value);

  std::shared_ptr<WeakValue> out;
  ExpectReadThroughTheGetter([&out](const PropertyBase& result) { result.GetWeakValue(out); });
}

// A result taken out of a command that is done with it is the member's value, read through the
// property's own operations: the member keeps it (the text is long enough to live on the heap).
TEST(ResultTake, ReadsTheTextThroughThePropertyAndLeavesTheMemberAsItWas) {
  const std::wstring longText(40, L'x');
  const std::unique_ptr<CommandBase> command(sample::Echo::CreateCommandObject());
  auto& echo = static_cast<sample::Echo&>(*command);
  echo.SetText(longText);
  echo.SetCount(1);
  echo.Run();
  std::shared_ptr<WeakValue> value;
  echo.GetReflectionInfo().GetReturnValue()->GetWeakValue(value);
  std::wstring text;
  ASSERT_TRUE(value && WStringType::Extract(*value, text));
  EXPECT_EQ(text, longText);
  EXPECT_EQ(echo.GetReturnValue(), longText);
}

// The host's reading of text results: a wide-text result moves out as text and no value is
// made; any other result comes back as a value and leaves the text as it was; a result read
// through a getter of the class's own is read through it, failures included.
TEST_F(InvokerFixture, ReadingTextTakesTextResultsAndLeavesOthersAsValues) {
  const auto& echo = CommandInvoker::FindCommand(CommandInvoker::FindModule(*root, "Root"), "echo");
  std::wstring text = L"before";
  const std::wstring longText(40, L'y');
  EXPECT_EQ(CommandInvoker::InvokeReadingText(
                echo, {{WStringType::CreateWeakValue(longText), IntType::CreateWeakValue(2)}, {}}, text),
            nullptr);
  EXPECT_EQ(text, longText + longText);

  const auto& flag = CommandInvoker::FindCommand(CommandInvoker::FindModule(*root, "Root.Child"), "flag");
  text = L"before";
  const std::shared_ptr<WeakValue> value = CommandInvoker::InvokeReadingText(flag, {}, text);
  bool flagValue = false;
  ASSERT_TRUE(value && BoolType::Extract(*value, flagValue));
  EXPECT_TRUE(flagValue);
  EXPECT_EQ(text, L"before");

  std::wstring out = L"as it was";
  ExpectReadThroughTheGetter([&out](const PropertyBase& result) { result.TakeWideText(out); });
  EXPECT_EQ(out, L"as it was");

  // A getter that succeeds gives its text.
  std::shared_ptr<CommandBase> thrower(sample::Thrower::CreateCommandObject());
  ASSERT_EQ(sample::Thrower::kind, sample::Thrower::None);
  EXPECT_TRUE(thrower->GetReflectionInfo().GetReturnValue()->TakeWideText(out));
  EXPECT_EQ(out, L"fine");
}

}  // namespace
