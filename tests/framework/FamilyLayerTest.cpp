// The family layer on sample rows of each kind, apart from any product command: a getter with
// and without argument, setters with an optional argument and a default or with an argument
// outside their argument list, and a family's own template on FamilyCommand. What the template
// registers, what the argument starts as, what a run hands the row's hook and where the result
// goes, and that an argument's thunks serve their own member only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/FamilyGetter.h"
#include "framework/FamilySetter.h"
#include "module/CommandFactories.h"
#include "support/ExpectedReflection.h"
#include "support/QexCommandCall.h"

namespace Tarv::Qex {

QEX_FAMILY_ARGUMENT(SampleKeyArgument, std::wstring, ZOLCommandsNamespace::WStringType, Key, key_)
QEX_FAMILY_ARGUMENT(SampleLevelArgument, int, ZOLCommandsNamespace::IntType, Level, level_)

/// A getter without argument whose hook appends: the result is written in place.
struct SampleListRow {
  using Value = std::vector<std::wstring>;
  using ValueType = ZOLCommandsNamespace::VectorOfWStringType;
  static constexpr FamilyTexts kTexts{"sampleList", L"Lists a name.", L"The names."};
  static void Read(std::vector<std::wstring>& result) { result.push_back(L"read"); }
};

/// A getter of a required, positional argument with a detailed description.
struct SampleLengthRow {
  using Value = int;
  using ValueType = ZOLCommandsNamespace::IntType;
  using Argument = SampleKeyArgument;
  static constexpr FamilyTexts kTexts{"sampleLength", L"Measures a key.", L"Its length."};
  static constexpr ArgumentTexts kArgument{"key", L"The key.", L"Any text.", CommandBase::Required, true};
  static void Read(const std::wstring& key, int& result) { result = static_cast<int>(key.size()); }
};

/// The last level that a setter handed on.
inline int sampleApplied = 0;

/// A setter of an optional argument with a default of its own.
struct SampleLevelRow {
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = SampleLevelArgument;
  static constexpr FamilyTexts kTexts{"sampleLevel", L"Sets a level.", L"Whether it is above zero."};
  static constexpr ArgumentTexts kArgument{"level", L"The level.", nullptr, CommandBase::Optional, true};
  static int ArgumentDefault() { return 7; }
  static void Apply(int level, bool& result) {
    sampleApplied = level;
    result = level > 0;
  }
};

/// A setter whose argument stays out of its argument list and has no default of its own.
struct SampleQuietLevelRow {
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = SampleLevelArgument;
  static constexpr FamilyTexts kTexts{"sampleQuietLevel", L"Sets a level quietly.", L"Always true."};
  static constexpr ArgumentTexts kArgument{"level", L"The level.", nullptr, CommandBase::Optional, false};
  static void Apply(int level, bool& result) {
    sampleApplied = level;
    result = true;
  }
};

/// A family's own template: a member counts its runs into its result and keeps a state of its
/// own besides.
template <class Derived, class Row>
class SampleCounting : public FamilyCommand<Derived, Row> {
 public:
  ~SampleCounting() override;

 protected:
  SampleCounting();

 private:
  void RunImpl() override;
  char state_[64] = {};
};

template <class Derived, class Row>
SampleCounting<Derived, Row>::SampleCounting() = default;
template <class Derived, class Row>
SampleCounting<Derived, Row>::~SampleCounting() = default;
template <class Derived, class Row>
void SampleCounting<Derived, Row>::RunImpl() {
  this->Result() += 1;
  state_[0] = 1;
}

struct SampleRunsRow {
  using Value = int;
  using ValueType = ZOLCommandsNamespace::IntType;
  static constexpr FamilyTexts kTexts{"sampleRuns", L"Counts its runs.", L"The runs."};
};

QEX_FAMILY_MEMBER(, SampleList, FamilyGetter, SampleListRow);
QEX_FAMILY_MEMBER(, SampleLength, FamilyGetter, SampleLengthRow);
QEX_FAMILY_MEMBER(, SampleLevel, FamilySetter, SampleLevelRow);
QEX_FAMILY_MEMBER(, SampleQuietLevel, FamilySetter, SampleQuietLevelRow);
QEX_FAMILY_MEMBER(, SampleRuns, SampleCounting, SampleRunsRow);
// A second member of the row of SampleLength: the same argument tag, accessors and script name.
QEX_FAMILY_MEMBER(, SampleOtherLength, FamilyGetter, SampleLengthRow);

QEX_DEFINE_FAMILY_MEMBER(SampleList, FamilyGetter, SampleListRow)
QEX_DEFINE_FAMILY_MEMBER(SampleLength, FamilyGetter, SampleLengthRow)
QEX_DEFINE_FAMILY_MEMBER(SampleLevel, FamilySetter, SampleLevelRow)
QEX_DEFINE_FAMILY_MEMBER(SampleQuietLevel, FamilySetter, SampleQuietLevelRow)
QEX_DEFINE_FAMILY_MEMBER(SampleRuns, SampleCounting, SampleRunsRow)
QEX_DEFINE_FAMILY_MEMBER(SampleOtherLength, FamilyGetter, SampleLengthRow)

}  // namespace Tarv::Qex

namespace {

using namespace Tarv::Qex;
using support::ExpectedCommand;
using support::In;
using support::Result;
using ZOLCommandsNamespace::BoolType;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::VectorOfWStringType;
using ZOLCommandsNamespace::WStringType;

/// A module "S" holding one member of each kind.
class FamilyLayer : public ::testing::Test {
 protected:
  FamilyLayer() {
    RegisterCommand<SampleList>(module_);
    RegisterCommand<SampleLength>(module_);
    RegisterCommand<SampleLevel>(module_);
    RegisterCommand<SampleQuietLevel>(module_);
    RegisterCommand<SampleRuns>(module_);
  }
  std::shared_ptr<WeakValue> Call(const std::string& script, const CommandCall& call = {}) const {
    return CommandInvoker::Invoke(module_, "S", script, call);
  }
  ZOLStrongModule module_{"m", L"", "S", nullptr, nullptr};
};

// The texts first, then the argument (its detailed description, or the host's empty one),
// then "returnValue"; the argument list names the argument only when its row says so, and an
// optional argument brings an options constructor.
TEST_F(FamilyLayer, EachKindRegistersItsTextsArgumentResultAndArgumentList) {
  const ExpectedCommand expected[] = {
      {"sampleList", L"Lists a name.", {Result(VectorOfWStringType::GetName(), L"The names.")}, {}, "S"},
      {"sampleLength",
       L"Measures a key.",
       {In("key", WStringType::GetName(), L"The key.", PropertyBase::Required, L"Any text."),
        Result(IntType::GetName(), L"Its length.")},
       {"key"},
       "S"},
      {"sampleLevel",
       L"Sets a level.",
       {In("level", IntType::GetName(), L"The level.", PropertyBase::Optional),
        Result(BoolType::GetName(), L"Whether it is above zero.")},
       {"level"},
       "S"},
      {"sampleQuietLevel",
       L"Sets a level quietly.",
       {In("level", IntType::GetName(), L"The level.", PropertyBase::Optional),
        Result(BoolType::GetName(), L"Always true.")},
       {},
       "S"},
      {"sampleRuns", L"Counts its runs.", {Result(IntType::GetName(), L"The runs.")}, {}, "S"},
  };
  ASSERT_EQ(module_.GetCommands().size(), std::size(expected));
  for (const ExpectedCommand& command : expected) support::ExpectRegistered(module_, command);
}

TEST_F(FamilyLayer, TheArgumentStartsAtItsRowsDefaultElseValueInitialised) {
  EXPECT_EQ(SampleLevel::GetLevelStatic(CreateCommand<SampleLevel>().get()), 7);
  EXPECT_EQ(SampleQuietLevel::GetLevelStatic(CreateCommand<SampleQuietLevel>().get()), 0);
  EXPECT_EQ(SampleLength::GetKeyStatic(CreateCommand<SampleLength>().get()), L"");
  // An omitted optional argument runs with the default.
  sampleApplied = 0;
  EXPECT_TRUE(support::AsFlag(Call("sampleLevel")));
  EXPECT_EQ(sampleApplied, 7);
}

TEST_F(FamilyLayer, AGetterHandsItsHookTheArgumentAndTheResultInPlace) {
  EXPECT_EQ(support::Read<IntType>(Call("sampleLength", {{support::Text(L"abcd")}, {}})), 4);
  const auto list = CreateCommand<SampleList>();
  list->Run();
  list->Run();
  EXPECT_EQ(support::AsTexts(support::ResultOf(*list)), (std::vector<std::wstring>{L"read", L"read"}));
}

TEST_F(FamilyLayer, ASetterHandsItsHookTheArgumentAndReturnsWhatTheHookMakesOfIt) {
  const struct {
    const char* script;
    int level;
    bool result;
  } rows[] = {{"sampleLevel", -2, false}, {"sampleLevel", 3, true}, {"sampleQuietLevel", -5, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.script) + " " + std::to_string(row.level));
    sampleApplied = 0;
    EXPECT_EQ(support::AsFlag(Call(row.script, {{}, {{"level", support::Number(row.level)}}})), row.result);
    EXPECT_EQ(sampleApplied, row.level);
  }
}

TEST_F(FamilyLayer, AFamilysOwnTemplateRunsWithTheResultAndTheSizeOfItsMember) {
  const auto runs = CreateCommand<SampleRuns>();
  runs->Run();
  runs->Run();
  EXPECT_EQ(support::Read<IntType>(support::ResultOf(*runs)), 2);
  EXPECT_EQ(runs->SizeOf(), sizeof(SampleRuns));
  EXPECT_GT(sizeof(SampleRuns), sizeof(SampleList));
  EXPECT_EQ(CreateCommand<SampleList>()->SizeOf(), sizeof(SampleList));
  EXPECT_EQ(CreateCommand<SampleLevel>()->SizeOf(), sizeof(SampleLevel));
}

// The argument's base takes the member's class, so a member of the same row refuses the other.
TEST(FamilyArgument, ThunksServeOnlyTheirOwnMember) {
  const auto length = CreateCommand<SampleLength>();
  const auto other = CreateCommand<SampleOtherLength>();
  const auto refusal = [](const std::function<void()>& call) {
    return support::MessageOf(support::Failure::InvalidArgument, call);
  };
  EXPECT_EQ(refusal([&] { SampleLength::SetKeyStatic(other.get(), L"x"); }),
            "invalid command type pointer in set static method");
  EXPECT_EQ(refusal([&] { SampleOtherLength::GetKeyStatic(length.get()); }),
            "invalid command type pointer in get static method");
  EXPECT_EQ(refusal([&] { SampleLength::GetReturnValueStatic(other.get()); }),
            "invalid command type pointer in get static method");
  SampleLength::SetKeyStatic(length.get(), L"mine");
  EXPECT_EQ(SampleLength::GetKeyStatic(length.get()), L"mine");
  EXPECT_EQ(SampleOtherLength::GetKeyStatic(other.get()), L"");
}

}  // namespace
