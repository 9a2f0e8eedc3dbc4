// The registration protocol: one prototype and one registration for a command without
// optional properties; a second prototype and an options constructor for one with them; no
// object made for registration outlives it, and the factories make new, independent objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "module/CommandFactories.h"
#include "support/SampleCommands.h"

namespace {

using Tarv::Qex::CreateCommand;
using Tarv::Qex::CreateCommandOptionsConstructor;
using Tarv::Qex::RegisterCommand;

TEST(RegistrationProtocol, ACommandWithoutOptionalPropertiesIsRegisteredOnce) {
  ZOLStrongModule module("m", L"", "M", nullptr, nullptr);
  const sample::Flag::Counter::Counting counting;
  RegisterCommand<sample::Flag>(module);
  EXPECT_EQ(sample::Flag::Counter::constructions, 1);
  EXPECT_EQ(sample::Flag::Counter::live, 0);
  EXPECT_EQ(module.GetCommandRegistrationCount(), 1u);
  ASSERT_EQ(module.GetCommands().size(), 1u);
  EXPECT_EQ(module.GetCommands()[0].factory, &CreateCommand<sample::Flag>);
  EXPECT_EQ(module.GetCommands()[0].optionsFactory, nullptr);
}

TEST(RegistrationProtocol, ACommandWithAnOptionalPropertyAlsoRegistersItsOptionsConstructor) {
  ZOLStrongModule module("m", L"", "M", nullptr, nullptr);
  const sample::Echo::Counter::Counting counting;
  RegisterCommand<sample::Echo>(module);
  EXPECT_EQ(sample::Echo::Counter::constructions, 2);
  EXPECT_EQ(sample::Echo::Counter::live, 0);
  EXPECT_EQ(module.GetCommandRegistrationCount(), 2u);
  ASSERT_EQ(module.GetCommands().size(), 1u);
  const auto& info = module.GetCommands()[0];
  EXPECT_EQ(info.factory, &CreateCommand<sample::Echo>);
  EXPECT_EQ(info.optionsFactory, &CreateCommandOptionsConstructor<sample::Echo>);
}

TEST(RegistrationProtocol, RegistrationKeepsItsOwnCopyOfTheReflectionInformation) {
  ZOLStrongModule module("m", L"", "M", nullptr, nullptr);
  RegisterCommand<sample::Echo>(module);
  ASSERT_EQ(sample::Echo::Counter::live, 0);
  const auto& info = module.GetCommands()[0];
  EXPECT_EQ(info.scriptName, "echo");
  EXPECT_EQ(info.description, L"Repeats a text.");
  ASSERT_EQ(info.properties.size(), 3u);
  EXPECT_EQ(info.properties[1].name, "count");
  EXPECT_EQ(info.properties[1].typeName, "Int");
  EXPECT_EQ(info.properties[1].requirement, CommandBase::Optional);
  EXPECT_EQ(info.properties[1].detailedDescription, L"At least once.");
  ASSERT_EQ(info.argLists.size(), 2u);
  EXPECT_FALSE(info.argLists[0].hasConversion);
  EXPECT_TRUE(info.argLists[1].hasConversion);
}

TEST(RegistrationProtocol, FactoriesReturnNewIndependentObjects) {
  auto first = CreateCommand<sample::Echo>();
  auto second = CreateCommand<sample::Echo>();
  EXPECT_NE(first, second);
  auto options = CreateCommandOptionsConstructor<sample::Echo>();
  ASSERT_TRUE(options->IsAConstructor());
  auto* constructor = dynamic_cast<CommandOptionsConstructor*>(options.get());
  ASSERT_NE(constructor, nullptr);
  EXPECT_NE(constructor->GetCommand(), first);
  EXPECT_EQ(sample::Echo::Counter::live, 3);
  first.reset();
  second.reset();
  options.reset();
  EXPECT_EQ(sample::Echo::Counter::live, 0);
}

/// A command that lets CreateCommand make it without its factory, and one that inherits that
/// permission without declaring it: it is made by its own factory.
class Declaring : public CommandBase {
  QEX_COMMAND_ALLOCATION(Declaring)
  static inline int factoryCalls = 0;
  static CommandBase* CreateCommandObject() {
    ++factoryCalls;
    return new Declaring();
  }

 protected:
  Declaring() { RegisterCommandInfo("declaring", L""); }

 private:
  void RunImpl() override {}
  std::uint64_t SizeOfImpl() const override { return sizeof(*this); }
};

class Inheriting : public Declaring {
 public:
  static inline int factoryCalls = 0;
  static CommandBase* CreateCommandObject() {
    ++factoryCalls;
    return new Inheriting();
  }
};

TEST(RegistrationProtocol, CreateCommandUsesTheFactoryUnlessTheClassItselfAllowsOtherwise) {
  Declaring::factoryCalls = 0;
  Inheriting::factoryCalls = 0;
  std::shared_ptr<CommandBase> declaring = CreateCommand<Declaring>();
  std::shared_ptr<CommandBase> inheriting = CreateCommand<Inheriting>();
  EXPECT_EQ(Declaring::factoryCalls, 0);
  EXPECT_EQ(Inheriting::factoryCalls, 1);
  EXPECT_EQ(typeid(*declaring), typeid(Declaring));
  EXPECT_EQ(typeid(*inheriting), typeid(Inheriting));
  EXPECT_EQ(declaring->GetName(), "declaring");

  // A command made with its count is constructed once and destroyed with its last owner.
  const sample::Echo::Counter::Counting counting;
  std::shared_ptr<CommandBase> echo = CreateCommand<sample::Echo>();
  std::weak_ptr<CommandBase> watch = echo;
  EXPECT_EQ(sample::Echo::Counter::constructions, 1);
  EXPECT_EQ(sample::Echo::Counter::live, 1);
  EXPECT_EQ(echo->GetName(), "echo");
  echo.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(sample::Echo::Counter::live, 0);
}

TEST(RegistrationProtocol, AScriptNameIsRegisteredOncePerModule) {
  ZOLStrongModule module("m", L"", "M", nullptr, nullptr);
  RegisterCommand<sample::Flag>(module);
  EXPECT_THROW(RegisterCommand<sample::Flag>(module), std::logic_error);
}

}  // namespace
