// Options properties forward every write and read, by name, to the property manager of the
// command they are handed, and hold no command themselves.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ZOLCommandsInfra/CommandOptionsConstructor.h"
#include "support/SampleCommands.h"

namespace {

using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::StrongTypePropertyBase;
using ZOLCommandsNamespace::WStringType;

// Takes the options property for "count" from one Echo command and applies it to another, whose
// address is passed with each call. The fixture's members are initialised in the order they are
// declared, so source has to stand before count, which is created from it. The tests then check
// the target through its own accessors, and finish with the constructor object that gathers such
// properties for a command.
struct OptionsFixture : ::testing::Test {
  std::shared_ptr<CommandBase> source{sample::Echo::CreateCommandObject()};
  StrongTypePropertyBase count = source->GetReflectionInfo().GetProperties().Find("count")->CreateStrongTypeProperty();
  std::shared_ptr<CommandBase> target{sample::Echo::CreateCommandObject()};
  int TargetCount() const { return static_cast<const sample::Echo&>(*target).GetCount(); }
};

TEST_F(OptionsFixture, SettingWritesTheNamedPropertyOfTheGivenCommandAndReturnsItsAnswer) {
  EXPECT_TRUE(count.SetFromWeakValue(&target, IntType::CreateWeakValue(5)));
  EXPECT_EQ(TargetCount(), 5);
  EXPECT_EQ(static_cast<const sample::Echo&>(*source).GetCount(), 2);
  // A value of the wrong type is refused by returning false, not by throwing, and the 5 written
  // before stays in place.
  EXPECT_FALSE(count.SetFromWeakValue(&target, WStringType::CreateWeakValue(L"five")));
  EXPECT_EQ(TargetCount(), 5);
}

TEST_F(OptionsFixture, ReadingFillsTheOutputFromTheGivenCommand) {
  // The value is set directly on the command, so the read below is checked without relying on the
  // options property's own write.
  static_cast<sample::Echo&>(*target).SetCount(11);
  std::shared_ptr<WeakValue> out;
  count.GetWeakValue(&target, out);
  int value = 0;
  ASSERT_TRUE(out && IntType::Extract(*out, value));
  EXPECT_EQ(value, 11);
}

TEST_F(OptionsFixture, NullObjectAddressThrowsOnSetAndLeavesTheOutputOnGet) {
  try {
    count.SetFromWeakValue(nullptr, IntType::CreateWeakValue(1));
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Attempted to set property on NULL CommandBase pointer");
  }
  // The output starts out filled, so a call that cleared or replaced it would show as a changed
  // pointer.
  std::shared_ptr<WeakValue> out = IntType::CreateWeakValue(99);
  const WeakValue* before = out.get();
  count.GetWeakValue(nullptr, out);
  EXPECT_EQ(out.get(), before);
  // A valid address of an empty shared pointer is refused on set with the same exception type as a
  // null address.
  std::shared_ptr<CommandBase> empty;
  EXPECT_THROW(count.SetFromWeakValue(&empty, IntType::CreateWeakValue(1)), std::runtime_error);
}

TEST_F(OptionsFixture, TwoOptionsPropertiesOfOnePropertyAreIndependentEquals) {
  StrongTypePropertyBase again = source->GetReflectionInfo().GetProperties().Find("count")->CreateStrongTypeProperty();
  EXPECT_NE(again.GetImpl(), count.GetImpl());
  EXPECT_EQ(again.GetName(), count.GetName());
  EXPECT_EQ(again.GetDescription(), count.GetDescription());
  source.reset();  // the options property does not need the command it came from
  EXPECT_TRUE(count.SetFromWeakValue(&target, IntType::CreateWeakValue(4)));
  EXPECT_EQ(TargetCount(), 4);
}

TEST(CommandOptionsConstructor, OffersExactlyTheOptionalPropertiesOfItsCommand) {
  auto command = std::shared_ptr<CommandBase>(sample::Echo::CreateCommandObject());
  CommandOptionsConstructor options(command);
  EXPECT_TRUE(options.IsAConstructor());
  EXPECT_EQ(options.GetName(), "echo");
  ASSERT_EQ(options.GetOptionsProperties().size(), 1u);
  EXPECT_EQ(options.GetOptionsProperties()[0].GetName(), "count");
  EXPECT_NE(options.FindOption("count"), nullptr);
  // "text" is a required argument, so it is not offered as an option even though the command has
  // it.
  EXPECT_EQ(options.FindOption("text"), nullptr);
}

}  // namespace
