// A product structure lives as long as the document or a script value holds it: reloads in
// one session keep memory flat, and a structure that only a value holds goes with the value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TarvQex/QEXContent.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "support/TempDir.h"
#include "types/VizVectorTypes.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define QEX_HEAP_FIGURES 1
#endif

namespace {

using Structure = std::weak_ptr<const VizBridgeZolQex::VizProductStructure>;

struct Lifetime : ::testing::Test {
  support::ScopedPlatformState state;
  support::ScopedSession session;
  support::QexCommandCall call;

  void Load() {
    call("LoadPS", {{ZOLCommandsNamespace::WStringType::CreateWeakValue(support::ExampleFile("pump.qexps"))}, {}});
  }
  Structure Current() const { return session.ProductStructure()->weak_from_this(); }
};

std::size_t HeapInUse() {
#if defined(QEX_HEAP_FIGURES)
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

TEST_F(Lifetime, TenThousandReloadsKeepOneStructureAndFlatMemory) {
  Load();
  // A value of the first load: it alone keeps that structure.
  std::shared_ptr<WeakValue> kept = call("GetInstances");
  const Structure first = Current();
  for (int i = 0; i < 100; ++i) Load();  // the heap settles
  session.Log().Clear();
  [[maybe_unused]] const std::size_t before = HeapInUse();
  Structure previous = Current();
  int survivors = 0;
  for (int i = 0; i < 10000; ++i) {
    session.Log().Clear();  // the stand-in session's record of calls is no part of the figure
    Load();
    survivors += previous.expired() ? 0 : 1;
    previous = Current();
  }
  [[maybe_unused]] const std::size_t after = HeapInUse();
  EXPECT_EQ(survivors, 0) << "replaced structures that nothing holds must be freed at once";
#if defined(QEX_HEAP_FIGURES)
  // Keeping every replaced structure took about 24 kB per load; 1 MB is far less than one per load.
  EXPECT_LT(after, before + std::size_t{1024} * 1024) << "heap grew from " << before << " to " << after << " bytes";
#endif
  ASSERT_FALSE(first.expired());
  const auto holders = support::Read<Tarv::Qex::VectorOfVizInstanceType>(kept);
  ASSERT_FALSE(holders.empty());
  EXPECT_EQ(holders[0].entry->GetInstanceName(), L"Pump");
  EXPECT_EQ(holders[0].entry->GetProductStructure(), first.lock().get());
  kept.reset();
  EXPECT_FALSE(first.expired()) << "the copies read out above still hold it";
}

TEST_F(Lifetime, AStructureThatOnlyValuesHoldGoesWithTheLastValue) {
  Load();
  std::shared_ptr<WeakValue> instances = call("GetInstances");
  std::shared_ptr<WeakValue> roots = call("GetInstanceChildren");
  const Structure first = Current();
  Load();
  EXPECT_FALSE(first.expired());
  instances.reset();
  EXPECT_FALSE(first.expired());
  roots.reset();
  EXPECT_TRUE(first.expired());

  // A content that lets go of its structure frees it unless a value holds it.
  std::shared_ptr<WeakValue> kept = call("GetInstances");
  const Structure second = Current();
  Load();
  const Structure third = Current();
  session.Content()->SetProductStructure(nullptr);
  EXPECT_TRUE(third.expired());
  EXPECT_FALSE(second.expired());
  kept.reset();
  EXPECT_TRUE(second.expired());
}

}  // namespace
