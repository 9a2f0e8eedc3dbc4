// The holders: the instance ID, copying an instance holder, and the pick ray's values and
// direction check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"
#include "types/QEXPickRay.h"
#include "types/VizElementHolder.h"
#include "types/VizInstanceHolder.h"

namespace {

using Tarv::Qex::QEXPickRay;
using Tarv::Qex::VizElementHolder;
using Tarv::Qex::VizInstanceHolder;

// A structure with one entry "A" that uses the visualization container 1, which holds one mesh.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeStructure(const std::wstring& name = L"A") {
  // The result has a single owner and no shares, so holders made from it do not keep it alive;
  // each test keeps the structure in a local variable while it uses them.
  support::ProductStructureBuilder builder;
  builder.Root(name).Id(1).Viz(1).Up();
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 1, 1, 0, 7));
  return builder.Build();
}

ZOLVizCore::VizContainer& ContainerOf(VizBridgeZolQex::VizProductStructure& ps) {
  return *ps.GetAllVizContainers().at(1);
}

// A default holder must also answer GetProductStructure() with null, although it has neither
// element nor container to ask.
TEST(VizElementHolder, DefaultIsNullAndTheConstructorTakesTheElementFirst) {
  const VizElementHolder empty;
  EXPECT_EQ(empty.container, nullptr);
  EXPECT_EQ(empty.element, nullptr);
  EXPECT_FALSE(empty.keepAlive);
  EXPECT_EQ(empty.GetProductStructure(), nullptr);

  const auto ps = MakeStructure();
  ZOLVizCore::VizContainer& container = ContainerOf(*ps);
  ZOLVizCore::VizMesh* mesh = container.GetMeshes().front();
  const VizElementHolder holder(mesh, &container);
  EXPECT_EQ(holder.element, mesh);
  EXPECT_EQ(holder.container, &container);
}

struct IdCase {
  std::vector<std::wstring> path;
  std::wstring id;
};

// The separator goes between names, also next to empty ones: "A" and "" give one trailing
// separator. The ID does not tell an empty path from a path of one empty name, as both give an
// empty text.
TEST(VizInstanceHolder, TheIdJoinsThePathWithTheSeparator) {
  const IdCase cases[] = {
      {{}, L""},
      {{L"A"}, L"A"},
      {{L"A", L"B", L"C"}, L"A|ZOLSlash|B|ZOLSlash|C"},
      {{L"", L"B"}, L"|ZOLSlash|B"},
      {{L"A", L""}, L"A|ZOLSlash|"},
      {{L""}, L""},
  };
  for (const auto& c : cases) {
    VizInstanceHolder holder;
    holder.path = c.path;
    EXPECT_EQ(holder.GetID(), c.id) << c.path.size() << " names";
  }
}

// The constructor does not derive a path from the entry, so the ID stays empty until someone fills
// in the path.
TEST(VizInstanceHolder, DefaultIsNullWithAnEmptyPathAndTheConstructorTakesTheEntryFirst) {
  const VizInstanceHolder empty;
  EXPECT_EQ(empty.productStructure, nullptr);
  EXPECT_EQ(empty.entry, nullptr);
  EXPECT_TRUE(empty.path.empty());
  EXPECT_EQ(empty.GetID(), L"");

  const auto ps = MakeStructure();
  VizBridgeZolQex::VizPSEntry* entry = ps->GetChildren().front();
  const VizInstanceHolder holder(entry, ps.get());
  EXPECT_EQ(holder.entry, entry);
  EXPECT_EQ(holder.productStructure, ps.get());
  EXPECT_TRUE(holder.path.empty());
}

TEST(VizInstanceHolder, CopiesOwnTheirPath) {
  const auto ps = MakeStructure();
  // The structure is left null on purpose, so that the assignment below can be seen to carry the
  // null over instead of looking the structure up from the entry.
  VizInstanceHolder original(ps->GetChildren().front(), nullptr);
  original.path = {L"Top", L"Child"};

  VizInstanceHolder copy(original);
  copy.path.push_back(L"Grandchild");
  EXPECT_EQ(original.path, (std::vector<std::wstring>{L"Top", L"Child"}));
  EXPECT_EQ(copy.entry, original.entry);

  VizInstanceHolder assigned;
  assigned = original;
  // Overwrites a name in place; if the two holders shared their path, the original would now start
  // with "Other".
  assigned.path[0] = L"Other";
  EXPECT_EQ(original.path[0], L"Top");
  EXPECT_EQ(assigned.entry, original.entry);
  EXPECT_EQ(assigned.productStructure, nullptr);
}

// Taking the arrays by reference fixes their length at three and lets callers pass braced lists.
// The comparison is exact, since a ray stores its numbers without computing on them.
void ExpectRay(const QEXPickRay& ray, const double (&point)[3], const double (&dir)[3], double aperture) {
  double p[3];
  double d[3];
  ray.GetPoint(p);
  ray.GetDir(d);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p[i], point[i]) << "point " << i;
    EXPECT_EQ(d[i], dir[i]) << "dir " << i;
  }
  EXPECT_EQ(ray.GetAperture(), aperture);
}

TEST(QEXPickRay, DefaultRayPointsAlongX) { ExpectRay(QEXPickRay(), {0, 0, 0}, {1, 0, 0}, 0.0); }

// What counts is whether the squared length is zero. For 1e-200 the square would be 1e-400, too
// small for a double, so it becomes 0 and is refused; for 1e-100 it is 1e-200, which is still
// above zero. A NaN component is accepted, because NaN does not compare equal to zero.
TEST(QEXPickRay, TheConstructorRefusesOnlyAnExactlyZeroDirection) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double dir[3];
    bool accepted;
  };
  const Case cases[] = {
      {{0, 0, 0}, false},    {{0, 0, 1e-200}, false},  // the square underflows to zero
      {{-0.0, 0, 0}, false}, {{0, 0, 1e-100}, true},  {{0, 2, 0}, true}, {{nan, 0, 0}, true}, {{3, 4, 12}, true},
  };
  const double point[3] = {1, 2, 3};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dir[0] << " " << c.dir[1] << " " << c.dir[2]);
    if (c.accepted) {
      const QEXPickRay ray(point, c.dir, 0.5);
      double d[3];
      ray.GetDir(d);
      for (int i = 0; i < 3; ++i) {
        // NaN is unequal even to itself, so a plain comparison would fail for a value that was
        // kept correctly.
        if (std::isnan(c.dir[i]))
          EXPECT_TRUE(std::isnan(d[i]));
        else
          EXPECT_EQ(d[i], c.dir[i]);  // kept as given, never normalised
      }
    } else {
      // Caught by hand so that the message can be checked as well as the type; reaching the line
      // after the constructor counts as a failure.
      try {
        QEXPickRay ray(point, c.dir, 0.5);
        ADD_FAILURE() << "accepted";
      } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "direction has zero length");
      }
    }
  }
}

// Unlike the constructor, SetDir takes a zero direction, so code that reads a ray cannot rely on
// its direction having a length.
TEST(QEXPickRay, SettersCopyInAndSetDirAcceptsZero) {
  QEXPickRay ray;
  const double point[3] = {4, 5, 6};
  const double zero[3] = {0, 0, 0};
  ray.SetPoint(point);
  ray.SetDir(zero);
  ray.SetAperture(2.5);
  ExpectRay(ray, {4, 5, 6}, {0, 0, 0}, 2.5);
}

// Seven is three for the point, three for the direction and one for the aperture.
TEST(QEXPickRay, CopiesCarryAllSevenNumbers) {
  const double point[3] = {1.5, -2, 3};
  const double dir[3] = {0, 0, -1};
  const QEXPickRay original(point, dir, 0.25);

  const QEXPickRay copy(original);  // NOLINT(performance-unnecessary-copy-initialization): the copy is the test
  ExpectRay(copy, {1.5, -2, 3}, {0, 0, -1}, 0.25);

  QEXPickRay assigned;
  assigned = original;
  ExpectRay(assigned, {1.5, -2, 3}, {0, 0, -1}, 0.25);

  // Assigning a ray to itself, here through a reference, must leave its numbers unchanged.
  QEXPickRay& self = assigned;
  assigned = self;
  ExpectRay(assigned, {1.5, -2, 3}, {0, 0, -1}, 0.25);
}

}  // namespace
