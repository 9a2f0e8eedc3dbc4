// "IsBREPLoaded" and "GetBREPStatistics" over the part containers of the current product
// structure.
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "commands/policy/IsBREPLoaded.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"

namespace {

using namespace support;
using Numbers = std::vector<int>;

/// Modeler services that remember the reference ID of every part they are asked about and what
/// the counters they are handed hold at that moment.
class RecordingModelerServices : public VizBridgeZolQex::VizModelerServices {
 public:
  RecordingModelerServices(std::vector<int>& visited, std::vector<Numbers>& handed)
      : visited_(visited), handed_(handed) {}
  bool GetPartBREPStatistics(const VizBridgeZolQex::VizPartContainer* part, int* bodies, int* faces, int* edges,
                             int* vertices) const override {
    visited_.push_back(part ? part->GetRefID() : -1);
    handed_.push_back({*bodies, *faces, *edges, *vertices});
    return VizModelerServices::GetPartBREPStatistics(part, bodies, faces, edges, vertices);
  }

 private:
  std::vector<int>& visited_;
  std::vector<Numbers>& handed_;
};

class BrepCommands : public CommandTest {
 protected:
  std::shared_ptr<WeakValue> Statistics() { return Call("QEX", "GetBREPStatistics"); }
  std::shared_ptr<WeakValue> Statistics(int refid) { return Call("QEX", "GetBREPStatistics", {Number(refid)}); }
  /// Opens a session on the product structure with recording modeler services.
  void Open(support::ProductStructureBuilder& builder) {
    session_.reset();
    session_ = std::make_unique<support::ScopedSession>(builder.Build(), false);
    session_->Content()->SetModelerServices(std::make_unique<RecordingModelerServices>(visited_, handed_));
  }
  std::string RuntimeFailure(const char* command) {
    SCOPED_TRACE(command);
    return MessageOf(Failure::Runtime, [&] { Call("QEX", command); });
  }

  std::vector<int> visited_;
  std::vector<Numbers> handed_;
  std::unique_ptr<support::ScopedSession> session_;
};

TEST_F(BrepCommands, TwoPartsAddUpAndOneIsCountedAlone) {
  support::ProductStructureBuilder builder;
  builder.BRep(1, 1, 6, 12, 8).BRep(2, 1, 6, 12, 8);
  Open(builder);
  EXPECT_TRUE(AsFlag(Call("QEX", "IsBREPLoaded")));
  EXPECT_EQ(AsNumbers(Statistics()), (Numbers{2, 12, 24, 16}));
  EXPECT_EQ(AsNumbers(Statistics(1)), (Numbers{1, 6, 12, 8}));
  EXPECT_EQ(AsNumbers(Statistics(-5)), (Numbers{2, 12, 24, 16}));
  EXPECT_EQ(visited_, (std::vector<int>{1, 2, 1, 1, 2}));
}

// The services add into the command's own counters: each part after the first is handed the
// totals of the parts before it.
TEST_F(BrepCommands, TheServicesAddIntoTheCommandsOwnCounters) {
  support::ProductStructureBuilder builder;
  builder.BRep(1, 1, 6, 12, 8).BRep(2, 2, 3, 4, 5).BRep(3, 1, 1, 1, 1);
  Open(builder);
  EXPECT_EQ(AsNumbers(Statistics()), (Numbers{4, 10, 17, 14}));
  EXPECT_EQ(handed_, (std::vector<Numbers>{{0, 0, 0, 0}, {1, 6, 12, 8}, {3, 9, 16, 13}}));
}

TEST_F(BrepCommands, PartsAreCountedInAscendingReferenceID) {
  support::ProductStructureBuilder builder;
  builder.BRep(9, 1, 1, 1, 1).BRep(3, 2, 2, 2, 2).NullPartContainer(5).BRep(7, 4, 4, 4, 4);
  Open(builder);
  EXPECT_EQ(AsNumbers(Statistics()), (Numbers{7, 7, 7, 7}));
  EXPECT_EQ(visited_, (std::vector<int>{3, 7, 9}));
}

TEST_F(BrepCommands, NoMatchingOrNoReadablePartGivesZeros) {
  support::ProductStructureBuilder builder;
  builder.BRep(1, 1, 6, 12, 8).NullPartContainer(2);
  Open(builder);
  EXPECT_EQ(AsNumbers(Statistics(2)), (Numbers{0, 0, 0, 0}));
  EXPECT_EQ(AsNumbers(Statistics(42)), (Numbers{0, 0, 0, 0}));
  EXPECT_TRUE(visited_.empty());
}

TEST_F(BrepCommands, AnEmptyProductStructureHoldsNoBRep) {
  support::ProductStructureBuilder builder;
  Open(builder);
  EXPECT_FALSE(AsFlag(Call("QEX", "IsBREPLoaded")));
  EXPECT_EQ(AsNumbers(Statistics()), (Numbers{0, 0, 0, 0}));
  EXPECT_TRUE(visited_.empty());
}

TEST_F(BrepCommands, ANullContainerStillCountsAsLoaded) {
  support::ProductStructureBuilder builder;
  builder.NullPartContainer(4);
  Open(builder);
  EXPECT_TRUE(AsFlag(Call("QEX", "IsBREPLoaded")));
  EXPECT_EQ(AsNumbers(Statistics()), (Numbers{0, 0, 0, 0}));
}

TEST_F(BrepCommands, AnUnreadablePartStopsTheWalk) {
  support::ProductStructureBuilder builder;
  builder.BRep(1, 1, 6, 12, 8).PartContainer(2);  // part 2 has no B-rep
  builder.BRep(3, 1, 6, 12, 8);
  Open(builder);
  EXPECT_EQ(Thrown([&] { Statistics(); }),
            Expected(Failure::Runtime, "GetBREPStatistics failed to get a PART/Container"));
  EXPECT_EQ(visited_, (std::vector<int>{1, 2}));
  EXPECT_EQ(AsNumbers(Statistics(3)), (Numbers{1, 6, 12, 8}));
}

TEST_F(BrepCommands, WithoutSessionOrContentNothingIsFound) {
  EXPECT_EQ(RuntimeFailure("GetBREPStatistics"), "QEXContent not found.");
  EXPECT_EQ(RuntimeFailure("IsBREPLoaded"), "QEXContent not found.");
  session_ = std::make_unique<support::ScopedSession>();
  EXPECT_EQ(RuntimeFailure("GetBREPStatistics"), "QEXContent not found.");
  EXPECT_EQ(RuntimeFailure("IsBREPLoaded"), "QEXContent not found.");
}

TEST_F(BrepCommands, MissingModelerServicesAreReportedBeforeAMissingProductStructure) {
  session_ = std::make_unique<support::ScopedSession>(support::QexContentKind::WithoutProductStructure);
  EXPECT_EQ(RuntimeFailure("GetBREPStatistics"), "No modeler services");
  EXPECT_EQ(RuntimeFailure("IsBREPLoaded"), "QEXContent does not have a valid Product Structure.");
  session_->Content()->SetModelerServices(std::make_unique<VizBridgeZolQex::VizModelerServices>());
  EXPECT_EQ(RuntimeFailure("GetBREPStatistics"), "QEXContent does not have a valid Product Structure.");

  support::ProductStructureBuilder builder;
  builder.BRep(1, 1, 6, 12, 8);
  session_.reset();  // one session at a time: close the former before opening the next
  session_ = std::make_unique<support::ScopedSession>(builder.Build(), /*withModelerServices=*/false);
  EXPECT_EQ(RuntimeFailure("GetBREPStatistics"), "No modeler services");
  EXPECT_TRUE(AsFlag(Call("QEX", "IsBREPLoaded")));
}

}  // namespace

namespace {

// A part that would take a total beyond the int range, whichever counter and in which
// direction, is one that the services cannot read; totals just within the range are given.
TEST_F(BrepCommands, TotalsBeyondTheIntRangeAreRefused) {
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  const struct {
    const char* name;
    int first[4];
    int second[4];
    bool fits;
  } cases[] = {
      {"bodies", {max, 0, 0, 0}, {1, 0, 0, 0}, false},
      {"faces", {0, max - 5, 0, 0}, {0, 6, 0, 0}, false},
      {"vertices below", {0, 0, 0, min}, {0, 0, 0, -1}, false},
      {"edges exactly at the limit", {0, 0, max - 1, 0}, {0, 0, 1, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    support::ProductStructureBuilder builder;
    builder.BRep(1, c.first[0], c.first[1], c.first[2], c.first[3])
        .BRep(2, c.second[0], c.second[1], c.second[2], c.second[3]);
    Open(builder);
    if (c.fits) {
      EXPECT_EQ(AsNumbers(Statistics()), (Numbers{0, 0, max, 0}));
    } else {
      EXPECT_EQ(RuntimeFailure("GetBREPStatistics"), "GetBREPStatistics failed to get a PART/Container");
    }
  }
}

// Unlike the other commands, "IsBREPLoaded" may be copied and assigned: both carry the result
// flag and the naming, and an assigned command's result property still reads its own flag.
TEST(IsBREPLoadedCopies, CarryTheFlagAndTheNaming) {
  Tarv::Qex::IsBREPLoaded source;
  source.SetReturnValue(true);
  Tarv::Qex::IsBREPLoaded copy(source);
  Tarv::Qex::IsBREPLoaded assigned;
  assigned = source;
  source.SetReturnValue(false);
  for (const Tarv::Qex::IsBREPLoaded* command : {&copy, &assigned}) {
    EXPECT_TRUE(command->GetReturnValue());
    EXPECT_EQ(command->GetReflectionInfo().GetScriptName(), "IsBREPLoaded");
    EXPECT_EQ(command->GetReflectionInfo().GetDescriptionText(), source.GetReflectionInfo().GetDescriptionText());
  }
  std::shared_ptr<WeakValue> result;
  assigned.GetReflectionInfo().GetReturnValue()->GetWeakValue(result);
  EXPECT_TRUE(AsFlag(result));
}

// The services themselves never overflow: a sum they cannot hold leaves the counters as they were.
TEST(ModelerServices, ASumBeyondTheIntRangeIsRefusedWithTheCountersUntouched) {
  VizBridgeZolQex::VizPartContainer part(1);
  part.SetBRepCounts({1, 1, 1, 1});
  const VizBridgeZolQex::VizModelerServices services;
  int bodies = std::numeric_limits<int>::max();
  int faces = 3, edges = 4, vertices = 5;
  EXPECT_FALSE(services.GetPartBREPStatistics(&part, &bodies, &faces, &edges, &vertices));
  EXPECT_EQ(bodies, std::numeric_limits<int>::max());
  EXPECT_EQ(faces, 3);
  EXPECT_EQ(edges, 4);
  EXPECT_EQ(vertices, 5);
  bodies = 0;
  EXPECT_TRUE(services.GetPartBREPStatistics(&part, &bodies, &faces, &edges, &vertices));
  EXPECT_EQ(bodies + faces + edges + vertices, 1 + 4 + 5 + 6);
}

}  // namespace
