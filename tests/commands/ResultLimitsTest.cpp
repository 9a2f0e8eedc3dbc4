// The instance walks refuse, before building anything, a result whose paths would hold more
// instance names than the path budget: on a deep chain every holder carries its whole path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/document/PathBudget.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using Tarv::Qex::VectorOfVizInstanceType;
using Tarv::Qex::VizInstanceHolder;
using Tarv::Qex::VizInstanceType;

// A chain of `depth` instances, each the only child of the one before.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> Chain(int depth) {
  support::ProductStructureBuilder builder;
  builder.Root(L"0").Id(1);
  for (int i = 1; i < depth; ++i) builder.Child(std::to_wstring(i)).Id(1);
  return builder.Build();
}

TEST(PathBudget, GetInstancesOnADeepChainIsRefusedWithTheFigure) {
  const struct {
    int depth;
    const char* message;
  } cases[] = {
      // 4472 levels hold 4472 * 4473 / 2 = 10001628 names.
      {4472,
       "GetInstances: the paths of the result would hold 10001628 instance names, more than the limit of 10000000"},
      {20000,
       "GetInstances: the paths of the result would hold 200010000 instance names, more than the limit of 10000000"},
      {300, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    support::ScopedSession session(Chain(c.depth));
    support::QexCommandCall call;
    if (c.message) {
      EXPECT_EQ(Thrown([&] { call("GetInstances"); }), Expected(Failure::Runtime, c.message));
    } else {
      const auto instances = Read<VectorOfVizInstanceType>(call("GetInstances"));
      ASSERT_EQ(instances.size(), static_cast<std::size_t>(c.depth));
      EXPECT_EQ(instances.back().path.size(), static_cast<std::size_t>(c.depth));
    }
  }
}

TEST(PathBudget, GetInstanceChildrenCountsTheParentsPathForEveryChild) {
  support::ProductStructureBuilder builder;
  builder.Root(L"Top").Id(1);
  for (int i = 0; i < 4000; ++i) builder.Child(L"c").Id(2).Up();
  support::ScopedSession session(builder.Build());
  support::QexCommandCall call;
  VizInstanceHolder top(session.ProductStructure()->GetChildren().front(), session.ProductStructure());
  const struct {
    std::size_t pathLength;
    const char* message;
  } cases[] = {
      {10, nullptr},
      // 4000 children of a parent whose path holds 2500 names: 4000 * 2501 names.
      {2500,
       "GetInstanceChildren: the paths of the result would hold 10004000 instance names, more than the limit of "
       "10000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pathLength);
    top.path.assign(c.pathLength, L"p");
    const CommandCall arguments{{VizInstanceType::CreateWeakValue(top)}, {}};
    if (!c.message) {
      const auto children = Read<VectorOfVizInstanceType>(call("GetInstanceChildren", arguments));
      ASSERT_EQ(children.size(), 4000u);
      EXPECT_EQ(children.back().path.size(), c.pathLength + 1);
    } else {
      EXPECT_EQ(Thrown([&] { call("GetInstanceChildren", arguments); }), Expected(Failure::Runtime, c.message));
    }
  }
}

}  // namespace
