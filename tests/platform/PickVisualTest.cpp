/*
 * Shoots rays at small scenes and checks which element and which instance come back, or that
 * nothing does. Each test describes its scene with the builder, where an instance and a geometry
 * container are joined by the same number, and then picks. The first pick builds the scene and
 * gives it to the content; later picks in the same test shoot at that same scene. Elements are
 * compared by the pointer that came back when they were added, instances by pointer or by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TarvQex/QEXContent.h"
#include "ZOLVizCore/Ray.h"
#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"

namespace {

using support::ProductStructureBuilder;
using VizBridgeZolQex::VizPSEntry;
using ZOLVizCore::VizElement;

// The result of one pick. After a miss both pointers are expected to be null, the value that they
// had before the call.
struct PickResult {
  bool hit;
  VizElement* element;
  VizPSEntry* entry;
};

class PickVisualTest : public testing::Test {
 protected:
  // Everything has to be added to the builder before the first call, since only that one builds
  // the scene.
  PickResult Pick(const double point[3], const double direction[3], double aperture = 0.0) {
    if (!content.GetProductStructure()) content.SetProductStructure(builder.Build());
    // The pointers start as null, so that a miss that wrote something into them would show.
    PickResult result{false, nullptr, nullptr};
    result.hit = content.PickVisual(ZOLVizCore::Ray(point, direction, aperture), result.element, result.entry);
    return result;
  }

  ProductStructureBuilder builder;
  Tarv::Qex::QEXContent content;
  // Straight down along z, for rays that start above the shapes.
  const double down[3] = {0, 0, -1};
};

TEST_F(PickVisualTest, HitsAFaceAndNamesElementAndInstance) {
  builder.Root(L"Plate").Viz(1);
  // The first four numbers span the square in x and y, the last is its height z. The ray at (5, 5)
  // goes through the middle.
  ZOLVizCore::VizMesh* mesh = builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  VizPSEntry* plate = builder.Current();
  const double above[3] = {5, 5, 10};
  const PickResult result = Pick(above, down);
  EXPECT_TRUE(result.hit);
  EXPECT_EQ(result.element, mesh);
  EXPECT_EQ(result.entry, plate);
}

TEST_F(PickVisualTest, MissLeavesThePointersUntouched) {
  builder.Root(L"Plate").Viz(1);
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  const double beside[3] = {15, 5, 10};
  const PickResult result = Pick(beside, down, 1.0);  // the aperture does not widen faces
  EXPECT_FALSE(result.hit);
  EXPECT_EQ(result.element, nullptr);
  EXPECT_EQ(result.entry, nullptr);
  // From z 10 upwards the plate at z 0 lies behind the start.
  const double up[3] = {0, 0, 1};
  const double above[3] = {5, 5, 10};
  EXPECT_FALSE(Pick(above, up).hit);  // the ray does not go backwards
  // Without a direction there is no ray, so this is a miss although the start is right above the
  // plate.
  const double zero[3] = {0, 0, 0};
  EXPECT_FALSE(Pick(above, zero).hit);
}

TEST_F(PickVisualTest, NearestOfTwoWins) {
  builder.Root(L"Low").Viz(1).Up().Root(L"High").Viz(2);
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  ZOLVizCore::VizMesh* high = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 5));
  // From z 10 the square at z 5 is 5 away and the one at z 0 is 10 away.
  const double above[3] = {5, 5, 10};
  EXPECT_EQ(Pick(above, down).element, high);
}

TEST_F(PickVisualTest, NearestOfTwoWinsWhicheverComesFirst) {
  builder.Root(L"High").Viz(2).Up().Root(L"Low").Viz(1);
  ZOLVizCore::VizMesh* high = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 5));
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  // Seen from z -10 the lower square is 10 away and the higher one 15, so now the lower one wins:
  // distance along the ray decides, not height.
  const double below[3] = {5, 5, -10};
  const double up[3] = {0, 0, 1};
  const PickResult result = Pick(below, up);
  ASSERT_TRUE(result.hit);
  EXPECT_NE(result.element, high);
  EXPECT_EQ(result.entry->GetInstanceName(), L"Low");
}

struct ApertureCase {
  double offset;  // distance of the wire or point from the ray
  double aperture;
  bool hit;
};

class PickAperture : public PickVisualTest, public testing::WithParamInterface<ApertureCase> {};

// The ray runs down the z axis. The wire passes it at the offset on one side and the point lies at
// the same offset on the other, so both are inside the aperture or both are outside.
TEST_P(PickAperture, WiresAndPointsCountWithinTheAperture) {
  const ApertureCase c = GetParam();
  builder.Root(L"Wire").Viz(1).Up().Root(L"Points").Viz(2);
  builder.VizContainer(1).AddWire(support::LineWire({c.offset, -5, 0}, {c.offset, 5, 0}));
  builder.VizContainer(2).AddPointSet(support::Points({{-c.offset, 0, -3}}));
  const double above[3] = {0, 0, 10};
  const PickResult result = Pick(above, down, c.aperture);
  EXPECT_EQ(result.hit, c.hit);
  if (c.hit) {
    ASSERT_NE(result.entry, nullptr);
    EXPECT_EQ(result.entry->GetInstanceName(), L"Wire");  // the wire at z 0 is nearer than the point at z -3
  }
}

// 0.5 lies within 1.0 but not within 0.4. The last two cases fix the limit: a distance equal to
// the aperture is a hit, even when both are 0.
INSTANTIATE_TEST_SUITE_P(Aperture, PickAperture,
                         testing::Values(ApertureCase{0.5, 1.0, true}, ApertureCase{0.5, 0.4, false},
                                         ApertureCase{0.0, 0.0, true}, ApertureCase{2.0, 2.0, true}));

// A ray with a number that is not finite hits nothing, not even what lies straight ahead; a
// negative aperture counts as its size.
TEST_F(PickVisualTest, ANonFiniteNumberInTheRayHitsNothingAndANegativeApertureCountsAsItsSize) {
  // The wire is nearer to the start (z 0) than the plate (z -5), so it wins once the aperture
  // reaches it: 4 does, as 3 <= 4, while 2 does not and the plate is hit instead.
  builder.Root(L"Wire").Viz(1).Up().Root(L"Plate").Viz(2);
  builder.VizContainer(1).AddWire(support::LineWire({3, -5, 0}, {3, 5, 0}));   // 3 beside the ray
  builder.VizContainer(2).AddMesh(support::SquareMesh(-10, -10, 10, 10, -5));  // straight ahead, beyond
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The finite rows show that both shapes can be reached. An infinite aperture must give nothing
  // either, and not fall back to the plate, which needs no aperture at all.
  const struct {
    const char* what;
    support::Point3 point;
    support::Point3 direction;
    double aperture;
    const wchar_t* hit;  // the instance hit, null for none
  } rows[] = {
      {"finite, narrow", {0, 0, 10}, {0, 0, -1}, 2, L"Plate"},
      {"finite, wide", {0, 0, 10}, {0, 0, -1}, 4, L"Wire"},
      {"negative, wide", {0, 0, 10}, {0, 0, -1}, -4, L"Wire"},
      {"negative, narrow", {0, 0, 10}, {0, 0, -1}, -2, L"Plate"},
      {"NaN aperture", {0, 0, 10}, {0, 0, -1}, nan, nullptr},
      {"infinite aperture", {0, 0, 10}, {0, 0, -1}, inf, nullptr},
      {"negative infinite aperture", {0, 0, 10}, {0, 0, -1}, -inf, nullptr},
      {"NaN in the point", {nan, 0, 10}, {0, 0, -1}, 4, nullptr},
      {"infinity in the point", {0, 0, inf}, {0, 0, -1}, 4, nullptr},
      {"negative infinity in the point", {0, -inf, 10}, {0, 0, -1}, 4, nullptr},
      {"NaN in the direction", {0, 0, 10}, {nan, 0, -1}, 4, nullptr},
      {"infinity in the direction", {0, 0, 10}, {0, 0, -inf}, 4, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const PickResult result = Pick(row.point.data(), row.direction.data(), row.aperture);
    EXPECT_EQ(result.hit, row.hit != nullptr);
    if (row.hit != nullptr) {
      ASSERT_NE(result.entry, nullptr);
      EXPECT_EQ(result.entry->GetInstanceName(), row.hit);
    } else {
      EXPECT_EQ(result.element, nullptr);
      EXPECT_EQ(result.entry, nullptr);
    }
  }
}

TEST_F(PickVisualTest, PointWithinTheApertureIsHit) {
  builder.Root(L"Points").Viz(1);
  // The first point is 0.3 from the ray, inside the 0.5, and the second is far off. The element
  // reported is the whole point set, not the single point.
  ZOLVizCore::VizPointSet* points = builder.VizContainer(1).AddPointSet(support::Points({{0.3, 0, -3}, {9, 9, 9}}));
  const double above[3] = {0, 0, 10};
  EXPECT_EQ(Pick(above, down, 0.5).element, points);
}

TEST_F(PickVisualTest, TransformedInstancesAreHitWhereTheyAreInTheWorld) {
  // One reference, two instances: the second moved by (100, 0, 0) under a parent moved by (0, 50, 0).
  builder.Root(L"Asm")
      .Translate(0, 50, 0)
      .Child(L"First")
      .Viz(1)
      .Up()
      .Child(L"Second")
      .Viz(1)
      .Translate(100, 0, 0)
      .Up();
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  // The placements add up to (100, 50, 0), so the second square covers x 100 to 110 and y 50 to
  // 60. Both instances share one mesh, so only the entry tells them apart.
  const double atSecond[3] = {105, 55, 10};
  const PickResult second = Pick(atSecond, down);
  ASSERT_TRUE(second.hit);
  EXPECT_EQ(second.entry->GetInstanceName(), L"Second");
  // The first instance covers y 50 to 60 and the second does too, so neither lies under (5, 5).
  const double atLocal[3] = {5, 5, 10};  // where the part would be without its placement
  EXPECT_FALSE(Pick(atLocal, down).hit);
}

TEST_F(PickVisualTest, RotationIsAppliedToRowVectors) {
  ZOLVizCore::VizTransf quarter;  // (x, y) -> (-y, x)
  // The row vector (x, y) times this matrix gives x * (0, 1) + y * (-1, 0) = (-y, x).
  const double affine[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  quarter.SetAffine(affine);
  builder.Root(L"Turned").Viz(1).Transform(quarter);
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 2, 0));  // a strip along +x
  // The strip, x 0 to 10 and y 0 to 2, turns to x -2 to 0 and y 0 to 10, and (-1, 5) lies inside.
  // Taken as column vectors, the same numbers would put it at x 0 to 2 and y -10 to 0, and the ray
  // would miss.
  const double alongY[3] = {-1, 5, 10};
  EXPECT_TRUE(Pick(alongY, down).hit);
}

TEST_F(PickVisualTest, HiddenSuppressedAndNullAreNotHit) {
  builder.NullRoot()
      .Root(L"Hidden")
      .Viz(1)
      .Hidden()
      .Up()
      .Root(L"Suppressed")
      .Viz(1)
      .Suppressed()
      .Up()
      .Root(L"Visible")
      .Viz(2);
  // Everything that must be skipped lies nearer to the start than the mesh expected: z 5 for the
  // hidden and the suppressed instance, z 3 for the hidden mesh, against z 0. One of them wrongly
  // counted would win the pick.
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 5));
  // A null entry among the meshes has to be passed over without ending the search.
  builder.VizContainer(2).AddMesh(nullptr);
  ZOLVizCore::VizMesh* hiddenMesh = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 3));
  hiddenMesh->SetHidden(true);
  ZOLVizCore::VizMesh* low = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  const double above[3] = {5, 5, 10};
  EXPECT_EQ(Pick(above, down).element, low);
}

TEST_F(PickVisualTest, PMIGeometryIsHit) {
  builder.Root(L"Annotated").PMI(1);
  ZOLVizCore::VizPMI* pmi =
      builder.PMIContainer(1).AddPMI(support::TrianglePMI(L"D1", {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));
  // Inside the triangle, as 1 + 1 is less than 4. The element reported is the PMI that owns the
  // triangle.
  const double above[3] = {1, 1, 10};
  EXPECT_EQ(Pick(above, down).element, pmi);
}

// Each kind of geometry, placed four levels down below translated assemblies, is hit where
// the placements put it in the world; a ray that passes all of them hits nothing.
class PickAtDepth : public PickVisualTest {
 protected:
  // Top -> Middle (moved by (0, 0, 100)) -> Lower (moved by (1000, 0, 0)) -> one instance per
  // kind, each moved along y to a lane of its own (y 0, 100, 200, 300).
  void SetUp() override {
    // Each Up leads back to "Lower", so the four instances are siblings, and each one inherits the
    // sum (1000, 0, 100) of the placements above it.
    builder.Root(L"Top")
        .Child(L"Middle")
        .Translate(0, 0, 100)
        .Child(L"Lower")
        .Translate(1000, 0, 0)
        .Child(L"Meshed")
        .Viz(1)
        .Up()
        .Child(L"Wired")
        .Viz(2)
        .Translate(0, 100, 0)
        .Up()
        .Child(L"Dotted")
        .Viz(3)
        .Translate(0, 200, 0)
        .Up()
        .Child(L"Annotated")
        .PMI(4)
        .Translate(0, 300, 0)
        .Up();
    // In the world, at z 100, the square covers x 1000 to 1010 and y 0 to 10, the wire runs along
    // y 105, the point is at (1005, 205), and the triangle has its right angle at (1000, 300).
    mesh = builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    wire = builder.VizContainer(2).AddWire(support::LineWire({0, 5, 0}, {10, 5, 0}));
    points = builder.VizContainer(3).AddPointSet(support::Points({{5, 5, 0}}));
    pmi = builder.PMIContainer(4).AddPMI(support::TrianglePMI(L"P", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}));
  }

  ZOLVizCore::VizMesh* mesh = nullptr;
  ZOLVizCore::VizWire* wire = nullptr;
  ZOLVizCore::VizPointSet* points = nullptr;
  ZOLVizCore::VizPMI* pmi = nullptr;
};

TEST_F(PickAtDepth, EachKindIsHitInTheWorldWithItsInstance) {
  struct Row {
    const wchar_t* instance;
    double y;  // the lane's world y, plus 3 to lie inside each shape
    ZOLVizCore::VizElement* element;
  };
  // The rows for the wire and the point aim exactly at them, at 5 within their lanes. Those for
  // the square and the triangle use 3, which lies inside both, as 3 + 3 is less than 10.
  const Row rows[] = {{L"Meshed", 3, mesh}, {L"Wired", 105, wire}, {L"Dotted", 205, points}, {L"Annotated", 303, pmi}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "y " << row.y);
    const double x = row.element == points ? 1005 : 1003;  // the point set is one point at x 5
    // Starts 50 above the shapes, which lie at z 100.
    const double above[3] = {x, row.y, 150};
    const PickResult result = Pick(above, down, 0.5);
    EXPECT_TRUE(result.hit);
    EXPECT_EQ(result.element, row.element);
    ASSERT_NE(result.entry, nullptr);
    EXPECT_EQ(result.entry->GetInstanceName(), row.instance);
    const double local[3] = {x - 1000, row.y, 150};  // where it would be without Lower's placement
    EXPECT_FALSE(Pick(local, down, 0.5).hit);
  }
}

TEST_F(PickAtDepth, ARayPastEverythingGivesNoElementAndNoEntry) {
  const double beside[3] = {1050, 150, 150};  // between the lanes, beyond their x
  const PickResult downward = Pick(beside, down, 1.0);
  EXPECT_FALSE(downward.hit);
  EXPECT_EQ(downward.element, nullptr);
  EXPECT_EQ(downward.entry, nullptr);
  // At the height of the shapes, so that only the distance in x keeps them out: they end at x
  // 1010.
  const double alongLanes[3] = {1050, -50, 100};  // parallel to the lanes, 40 beyond their end
  const double ahead[3] = {0, 1, 0};
  EXPECT_FALSE(Pick(alongLanes, ahead, 1.0).hit);
  const double underLanes[3] = {1005, -50, 99};  // under the lanes, 1 below them
  // The square and the triangle lie flat in z 100, so a ray along y at z 99 runs parallel to them
  // and never crosses. That leaves the wire and the point, whose distance of 1 is more than 0.5.
  EXPECT_FALSE(Pick(underLanes, ahead, 0.5).hit);
  EXPECT_TRUE(Pick(underLanes, ahead, 1.5).hit);  // the wire and the point lie 1 above it
}

}  // namespace
