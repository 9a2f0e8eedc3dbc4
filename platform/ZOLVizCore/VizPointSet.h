#pragma once
/// A point set: groups of points.
#include <vector>

#include "ZOLVizCore/VizElement.h"

namespace ZOLVizCore {

/// Groups of points, each a flat list of floats (x, y, z per point).
class TARV_PLATFORM_API VizPointSet : public VizElement {
 public:
  VizPointSet();
  ~VizPointSet() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<std::vector<float>>& GetPointSets() const;
  void AddPointSet(std::vector<float> points);

 private:
  std::vector<std::vector<float>> m_pointSets;
};

}  // namespace ZOLVizCore
