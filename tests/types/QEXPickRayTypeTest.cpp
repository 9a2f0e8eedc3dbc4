// The pick-ray type: its dump, and rays that the constructor would refuse carried as values.
#include <gtest/gtest.h>

#include <string>

#include "support/ValueTypeSamples.h"
#include "types/QEXPickRayType.h"

namespace {

using Tarv::Qex::QEXPickRay;
using Tarv::Qex::QEXPickRayType;

TEST(QEXPickRayType, TheDumpHoldsOnlyTheAperture) {
  const auto data = QEXPickRayType::GetInstance().GetDumpData(samples::Ray());
  ASSERT_EQ(data.GetItems().size(), 1u);
  EXPECT_EQ(data.GetItems()[0].key, "aperture");
  // The kind is asserted first because std::get throws when the variant holds another alternative.
  ASSERT_TRUE(std::holds_alternative<double>(data.GetItems()[0].value));
  // 0.125 is 1/8 and exact in binary, so it can be compared without a tolerance.
  EXPECT_EQ(std::get<double>(data.GetItems()[0].value), 0.125);
  auto value = QEXPickRayType::CreateWeakValue(samples::Ray());
  EXPECT_EQ(QEXPickRayType::GetInstance().DumpUsingWeakValue(value), L"QEXPickRay {aperture = 0.125}");
}

TEST(QEXPickRayType, AZeroDirectionIsCarriedAndReadBack) {
  QEXPickRay ray = samples::Ray();
  const double zero[3] = {0, 0, 0};
  // The setter takes the zero direction, and wrapping and reading must then carry the ray as it
  // stands, without passing it through the constructor's check.
  ray.SetDir(zero);
  QEXPickRay out;
  ASSERT_TRUE(QEXPickRayType::Extract(*QEXPickRayType::CreateWeakValue(ray), out));
  samples::ExpectSame(out, ray);
}

}  // namespace
