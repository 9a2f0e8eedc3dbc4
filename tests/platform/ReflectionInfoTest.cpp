// The reflection information and its property manager: texts kept from temporaries, copies
// that share the storage, argument lists copied or taken over, and the result found by
// position exactly where a search by name finds it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/ReflectionInfo.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Property.h"
#include "support/ArgNames.h"

namespace {

using support::NamesOf;
using ZOLCommandsNamespace::IntType;
using IntProperty = Property<int, IntType>;

// Accessors that no test calls: the tests here read names and positions only.
void SetNothing(CommandBase*, const int&) {}
int GetNothing(const CommandBase*) { return 0; }
void SetNothingES(std::shared_ptr<CommandBase>*, int) {}
int GetNothingES(const std::shared_ptr<CommandBase>*) { return 0; }

IntProperty Named(const std::string& name) {
  return IntProperty(name, L"", L"", PropertyBase::In, PropertyBase::Required, nullptr, &SetNothing, &GetNothing,
                     &SetNothingES, &GetNothingES);
}

/// A handle without implementation.
class EmptyProperty : public PropertyBase {
 public:
  EmptyProperty() = default;
};

TEST(ReflectionInfo, KeepsItsTextsWhenTheCallersTemporariesAreGone) {
  ReflectionInfo info;
  info.SetCommandInfo(std::string("aCommandNameOfSomeLength"),
                      std::wstring(L"A description made at run time, ") + L"longer than any inline buffer.");
  EXPECT_EQ(info.GetScriptName(), "aCommandNameOfSomeLength");
  EXPECT_EQ(info.GetDescription(), L"A description made at run time, longer than any inline buffer.");
  EXPECT_EQ(info.GetDescriptionText(), info.GetDescription());

  // Naming it again replaces both texts.
  info.SetCommandInfo("short", L"");
  EXPECT_EQ(info.GetScriptName(), "short");
  EXPECT_EQ(info.GetDescription(), L"");
}

TEST(ReflectionInfo, ACopyKeepsTextsAndPropertiesAfterTheOriginalIsGone) {
  auto original = std::make_unique<ReflectionInfo>();
  original->SetCommandInfo("copied", std::wstring(L"The description of the copied information."));
  original->RegisterProperty(IntProperty("level", std::wstring(L"How high, in steps."),
                                         std::wstring(L"Never below zero."), PropertyBase::In, PropertyBase::Optional,
                                         nullptr, &SetNothing, &GetNothing, &SetNothingES, &GetNothingES));
  const ReflectionInfo copy = *original;
  original.reset();
  EXPECT_EQ(copy.GetDescription(), L"The description of the copied information.");
  const PropertyBase* level = copy.GetProperties().Find("level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetDescription(), L"How high, in steps.");
  EXPECT_EQ(level->GetDetailedDescriptionText(), L"Never below zero.");
  EXPECT_TRUE(copy.ContainsOptionalProperties());
}

TEST(ReflectionInfo, AListRegisteredByNameStaysAsItIsAndAMovedOneIsTakenOver) {
  ReflectionInfo info;
  ArgumentList kept;
  kept.AddArgument("first");
  info.RegisterArgList(kept, nullptr);
  kept.AddArgument(std::string("second"));
  info.RegisterArgList(kept, nullptr);
  EXPECT_EQ(kept.GetArguments(), (std::vector<std::string>{"first", "second"}));

  ArgumentList moved = kept;
  info.RegisterArgList(std::move(moved), nullptr);
  EXPECT_TRUE(moved.GetArguments().empty());  // NOLINT(bugprone-use-after-move): the moved-from list is the test

  ASSERT_EQ(info.GetArgLists().size(), 3u);
  EXPECT_EQ(NamesOf(info.GetArgLists()[0].names), (std::vector<std::string>{"first"}));
  EXPECT_EQ(NamesOf(info.GetArgLists()[1].names), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(NamesOf(info.GetArgLists()[2].names), (std::vector<std::string>{"first", "second"}));
}

// Lists of every length around the room kept in the list itself, with names long enough to
// live on the heap, through each way a list is handed on.
TEST(ArgumentList, KeepsItsNamesInOrderThroughCopiesMovesAndTakes) {
  for (const std::size_t count : {0u, 1u, 4u, 5u, 9u}) {
    SCOPED_TRACE(count);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back("anArgumentNameOnTheHeap" + std::to_string(i));
    ArgumentList list;
    list.Reserve(count);
    for (const auto& name : names) list.AddArgument(name);
    ASSERT_EQ(list.GetCount(), count);
    EXPECT_EQ(list.GetArguments(), names);

    ArgumentList copy = list;
    ArgumentList assigned;
    assigned.AddArgument("replaced");
    assigned = copy;
    EXPECT_EQ(assigned.GetArguments(), names);

    ArgumentList moved = std::move(copy);
    // The moved-from list is the test.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(copy.GetCount(), 0u);
    EXPECT_EQ(moved.GetArguments(), names);
    EXPECT_EQ(moved.TakeArguments(), names);
    EXPECT_EQ(moved.GetCount(), 0u);

    // An emptied list is filled anew from its first place.
    moved.AddArgument("again");
    EXPECT_EQ(moved.GetArguments(), std::vector<std::string>{"again"});

    ReflectionInfo info;
    info.RegisterArgList(std::move(list), nullptr);
    EXPECT_EQ(list.GetCount(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from list is the test
    EXPECT_EQ(NamesOf(info.GetArgLists()[0].names), names);
  }
}

// The argument names and property implementations of an assigned information live in storage
// it shares with its source; what it had before goes with its own storage.
TEST(ReflectionInfo, AnAssignedInfoKeepsListsAndPropertiesAfterItsSourceIsGone) {
  ReflectionInfo target;
  target.RegisterProperty(Named("before"));
  ArgumentList old;
  old.AddArgument("anOldArgumentNameOnTheHeap");
  target.RegisterArgList(std::move(old), nullptr);
  {
    auto source = std::make_unique<ReflectionInfo>();
    source->SetCommandInfo("assigned", L"Assigned over another.");
    source->RegisterProperty(Named("first"));
    source->RegisterReturnValue(Named("returnValue"));
    ArgumentList list;
    for (const char* name : {"aFirstArgumentNameOnTheHeap", "b", "c", "d", "aFifthArgumentNameOnTheHeap"})
      list.AddArgument(name);
    source->RegisterArgList(std::move(list), nullptr);
    target = *source;
  }
  EXPECT_EQ(target.GetScriptName(), "assigned");
  EXPECT_EQ(target.GetDescription(), L"Assigned over another.");
  ASSERT_EQ(target.GetProperties().GetAll().size(), 2u);
  EXPECT_EQ(target.GetProperties().Find("before"), nullptr);
  ASSERT_NE(target.GetReturnValue(), nullptr);
  EXPECT_EQ(target.GetReturnValue(), target.GetProperties().Find("returnValue"));
  ASSERT_EQ(target.GetArgLists().size(), 1u);
  EXPECT_EQ(NamesOf(target.GetArgLists()[0].names),
            (std::vector<std::string>{"aFirstArgumentNameOnTheHeap", "b", "c", "d", "aFifthArgumentNameOnTheHeap"}));
  // What is registered after the assignment lands beside what was assigned.
  target.RegisterProperty(Named("after"));
  EXPECT_NE(target.GetProperties().Find("after"), nullptr);
  EXPECT_EQ(target.GetReturnValue(), target.GetProperties().Find("returnValue"));
}

// A container copied out of an information keeps its own memory: it may grow after the
// information, and the storage with it, is gone.
TEST(ReflectionInfo, ContainersCopiedOutGrowAfterTheInformationIsGone) {
  auto info = std::make_unique<ReflectionInfo>();
  info->RegisterProperty(Named("first"));
  ArgumentList list;
  list.AddArgument("only");
  info->RegisterArgList(list, nullptr);
  PropertyManager constructed = info->GetProperties();
  PropertyManager assigned;
  assigned = info->GetProperties();
  ReflectionInfo::ArgLists lists = info->GetArgLists();
  info.reset();

  for (PropertyManager* manager : {&constructed, &assigned}) {
    manager->Add(Named("second"));
    ASSERT_EQ(manager->GetAll().size(), 2u);
    EXPECT_NE(manager->Find("first"), nullptr);
    EXPECT_NE(manager->Find("second"), nullptr);
  }
  lists.push_back({});
  EXPECT_EQ(lists.size(), 2u);
  EXPECT_TRUE(lists.back().names.empty());
}

TEST(PropertyManager, TheResultByPositionIsWhatASearchByNameFinds) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a"},
      {"returnValue"},
      {"a", "returnValue", "b"},
      {"returnValue", "returnValue"},
      {"returnvalue", "returnValueX", "returnValue"},
      {"a", "b", "c", "d", "e", "f", "returnValue"},  // past the room made on the first addition
  };
  for (const auto& names : cases) {
    SCOPED_TRACE(testing::PrintToString(names));
    PropertyManager byCopy;
    PropertyManager byMove;
    for (const auto& name : names) {
      const IntProperty property = Named(name);
      byCopy.Add(property);
      byMove.Add(Named(name));
    }
    for (const PropertyManager* manager : {&byCopy, &byMove}) {
      EXPECT_EQ(manager->FindReturnValue(), manager->Find("returnValue"));
      EXPECT_EQ(manager->GetAll().size(), names.size());
    }
  }
}

TEST(PropertyManager, AHandleWithoutImplementationMayBeAddedAndIsNeverTheResult) {
  PropertyManager manager;
  manager.Add(EmptyProperty());
  EXPECT_EQ(manager.FindReturnValue(), nullptr);
  manager.Add(Named("returnValue"));
  ASSERT_NE(manager.FindReturnValue(), nullptr);
  EXPECT_EQ(manager.FindReturnValue(), &manager.GetAll()[1]);
}

TEST(ReflectionInfo, TheResultIsFoundWhicheverWayItWasRegistered) {
  ReflectionInfo asResult;
  asResult.RegisterProperty(Named("a"));
  asResult.RegisterReturnValue(Named("returnValue"));
  ReflectionInfo asProperty;
  asProperty.RegisterProperty(Named("returnValue"));
  asProperty.RegisterProperty(Named("b"));
  for (const ReflectionInfo* info : {&asResult, &asProperty}) {
    ASSERT_NE(info->GetReturnValue(), nullptr);
    EXPECT_EQ(info->GetReturnValue()->GetName(), "returnValue");
  }
  EXPECT_EQ(ReflectionInfo().GetReturnValue(), nullptr);
}

}  // namespace
