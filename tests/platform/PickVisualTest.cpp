#include "TarvQex/QEXContent.h"
#include "ZOLVizCore/Ray.h"
#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::ProductStructureBuilder;
using VizBridgeZolQex::VizPSEntry;
using ZOLVizCore::VizElement;

struct PickResult {
    bool hit;
    VizElement* element;
    VizPSEntry* entry;
};

class PickVisualTest : public testing::Test {
protected:
    PickResult Pick(const double point[3], const double direction[3], double aperture = 0.0)
    {
        if (!content.GetProductStructure())
            content.SetProductStructure(builder.Build());
        PickResult result{false, nullptr, nullptr};
        result.hit = content.PickVisual(ZOLVizCore::Ray(point, direction, aperture), result.element, result.entry);
        return result;
    }

    ProductStructureBuilder builder;
    Tarv::Qex::QEXContent content;
    const double down[3] = {0, 0, -1};
};

TEST_F(PickVisualTest, HitsAFaceAndNamesElementAndInstance)
{
    builder.Root(L"Plate").Viz(1);
    ZOLVizCore::VizMesh* mesh = builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    VizPSEntry* plate = builder.Current();
    const double above[3] = {5, 5, 10};
    const PickResult result = Pick(above, down);
    EXPECT_TRUE(result.hit);
    EXPECT_EQ(result.element, mesh);
    EXPECT_EQ(result.entry, plate);
}

TEST_F(PickVisualTest, MissLeavesThePointersUntouched)
{
    builder.Root(L"Plate").Viz(1);
    builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    const double beside[3] = {15, 5, 10};
    const PickResult result = Pick(beside, down, 1.0); // the aperture does not widen faces
    EXPECT_FALSE(result.hit);
    EXPECT_EQ(result.element, nullptr);
    EXPECT_EQ(result.entry, nullptr);
    const double up[3] = {0, 0, 1};
    const double above[3] = {5, 5, 10};
    EXPECT_FALSE(Pick(above, up).hit); // the ray does not go backwards
    const double zero[3] = {0, 0, 0};
    EXPECT_FALSE(Pick(above, zero).hit);
}

TEST_F(PickVisualTest, NearestOfTwoWins)
{
    builder.Root(L"Low").Viz(1).Up().Root(L"High").Viz(2);
    builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    ZOLVizCore::VizMesh* high = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 5));
    const double above[3] = {5, 5, 10};
    EXPECT_EQ(Pick(above, down).element, high);
}

TEST_F(PickVisualTest, NearestOfTwoWinsWhicheverComesFirst)
{
    builder.Root(L"High").Viz(2).Up().Root(L"Low").Viz(1);
    ZOLVizCore::VizMesh* high = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 5));
    builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    const double below[3] = {5, 5, -10};
    const double up[3] = {0, 0, 1};
    const PickResult result = Pick(below, up);
    ASSERT_TRUE(result.hit);
    EXPECT_NE(result.element, high);
    EXPECT_EQ(result.entry->GetInstanceName(), L"Low");
}

struct ApertureCase {
    double offset; // distance of the wire or point from the ray
    double aperture;
    bool hit;
};

class PickAperture : public PickVisualTest, public testing::WithParamInterface<ApertureCase> {};

TEST_P(PickAperture, WiresAndPointsCountWithinTheAperture)
{
    const ApertureCase c = GetParam();
    builder.Root(L"Wire").Viz(1).Up().Root(L"Points").Viz(2);
    builder.VizContainer(1).AddWire(support::LineWire({c.offset, -5, 0}, {c.offset, 5, 0}));
    builder.VizContainer(2).AddPointSet(support::Points({{-c.offset, 0, -3}}));
    const double above[3] = {0, 0, 10};
    const PickResult result = Pick(above, down, c.aperture);
    EXPECT_EQ(result.hit, c.hit);
    if (c.hit) {
        ASSERT_NE(result.entry, nullptr);
        EXPECT_EQ(result.entry->GetInstanceName(), L"Wire"); // the wire at z 0 is nearer than the point at z -3
    }
}

INSTANTIATE_TEST_SUITE_P(Aperture, PickAperture,
                         testing::Values(ApertureCase{0.5, 1.0, true}, ApertureCase{0.5, 0.4, false},
                                         ApertureCase{0.0, 0.0, true}, ApertureCase{2.0, 2.0, true}));

TEST_F(PickVisualTest, PointWithinTheApertureIsHit)
{
    builder.Root(L"Points").Viz(1);
    ZOLVizCore::VizPointSet* points = builder.VizContainer(1).AddPointSet(support::Points({{0.3, 0, -3}, {9, 9, 9}}));
    const double above[3] = {0, 0, 10};
    EXPECT_EQ(Pick(above, down, 0.5).element, points);
}

TEST_F(PickVisualTest, TransformedInstancesAreHitWhereTheyAreInTheWorld)
{
    // One reference, two instances: the second moved by (100, 0, 0) under a parent moved by (0, 50, 0).
    builder.Root(L"Asm").Translate(0, 50, 0)
        .Child(L"First").Viz(1).Up()
        .Child(L"Second").Viz(1).Translate(100, 0, 0).Up();
    builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    const double atSecond[3] = {105, 55, 10};
    const PickResult second = Pick(atSecond, down);
    ASSERT_TRUE(second.hit);
    EXPECT_EQ(second.entry->GetInstanceName(), L"Second");
    const double atLocal[3] = {5, 5, 10}; // where the part would be without its placement
    EXPECT_FALSE(Pick(atLocal, down).hit);
}

TEST_F(PickVisualTest, RotationIsAppliedToRowVectors)
{
    ZOLVizCore::VizTransf quarter; // (x, y) -> (-y, x)
    const double affine[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    quarter.SetAffine(affine);
    builder.Root(L"Turned").Viz(1).Transform(quarter);
    builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 2, 0)); // a strip along +x
    const double alongY[3] = {-1, 5, 10};
    EXPECT_TRUE(Pick(alongY, down).hit);
}

TEST_F(PickVisualTest, HiddenSuppressedAndNullAreNotHit)
{
    builder.NullRoot().Root(L"Hidden").Viz(1).Hidden().Up().Root(L"Suppressed").Viz(1).Suppressed().Up()
        .Root(L"Visible").Viz(2);
    builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 5));
    builder.VizContainer(2).AddMesh(nullptr);
    ZOLVizCore::VizMesh* hiddenMesh = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 3));
    hiddenMesh->SetHidden(true);
    ZOLVizCore::VizMesh* low = builder.VizContainer(2).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
    const double above[3] = {5, 5, 10};
    EXPECT_EQ(Pick(above, down).element, low);
}

TEST_F(PickVisualTest, PMIGeometryIsHit)
{
    builder.Root(L"Annotated").PMI(1);
    ZOLVizCore::VizPMI* pmi = builder.PMIContainer(1).AddPMI(support::TrianglePMI(L"D1", {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));
    const double above[3] = {1, 1, 10};
    EXPECT_EQ(Pick(above, down).element, pmi);
}

} // namespace
