#pragma once
/// The part container of a reference: its B-rep data.
#include "ZOLVizCore/AVizContainer.h"

namespace VizBridgeZolQex {

/// Numbers of a part's B-rep topology.
struct BRepCounts {
  int bodies = 0;
  int faces = 0;
  int edges = 0;
  int vertices = 0;
};

/// The exact (B-rep) data of a part reference. A part without B-rep is one that the modeler
/// services cannot read.
class TARV_PLATFORM_API VizPartContainer : public ZOLVizCore::AVizContainer {
 public:
  explicit VizPartContainer(int refId);
  ~VizPartContainer() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  bool HasBRep() const;
  const BRepCounts& GetBRepCounts() const;
  void SetBRepCounts(const BRepCounts& counts);
  void ClearBRep();

 private:
  BRepCounts m_counts;
  bool m_hasBRep = false;
};

}  // namespace VizBridgeZolQex
