#pragma once
// Sample held values of the module's value types, and the comparison of two of them. The
// holders point into a small product structure that lives as long as the test program.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "types/QEXPickRay.h"
#include "types/VizElementHolder.h"
#include "types/VizInstanceHolder.h"

namespace samples {

/// Distinct holders for distinct `n`: a mesh of a visualization container, or of n odd, a wire
/// of a PMI container.
Tarv::Qex::VizElementHolder Element(std::size_t n);

/// A holder of the n-th of several instances, with its product structure and the given path.
Tarv::Qex::VizInstanceHolder Instance(std::size_t n, std::vector<std::wstring> path);

inline Tarv::Qex::QEXPickRay Ray() {
  const double point[3] = {1.25, -2.5, 3.75};
  const double dir[3] = {0.5, 0.25, -4};
  return Tarv::Qex::QEXPickRay(point, dir, 0.125);
}

inline void ExpectSame(const Tarv::Qex::VizElementHolder& a, const Tarv::Qex::VizElementHolder& b) {
  EXPECT_EQ(a.container, b.container);
  EXPECT_EQ(a.element, b.element);
}

inline void ExpectSame(const Tarv::Qex::VizInstanceHolder& a, const Tarv::Qex::VizInstanceHolder& b) {
  EXPECT_EQ(a.productStructure, b.productStructure);
  EXPECT_EQ(a.entry, b.entry);
  EXPECT_EQ(a.path, b.path);
}

inline void ExpectSame(const Tarv::Qex::QEXPickRay& a, const Tarv::Qex::QEXPickRay& b) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.point[i], b.point[i]) << "point " << i;
    EXPECT_EQ(a.dir[i], b.dir[i]) << "dir " << i;
  }
  EXPECT_EQ(a.aperture, b.aperture);
}

template <class H>
void ExpectSame(const std::vector<H>& a, const std::vector<H>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSame(a[i], b[i]);
  }
}

}  // namespace samples
