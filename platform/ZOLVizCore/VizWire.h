#pragma once
/// A wire: edges only.
#include "ZOLVizCore/OwnedList.h"
#include "ZOLVizCore/VizEdge.h"

namespace ZOLVizCore {

/// A wire body made of edges.
class TARV_PLATFORM_API VizWire : public VizElement {
 public:
  VizWire();
  ~VizWire() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<VizEdge*>& GetEdges() const;
  VizEdge* AddEdge(std::unique_ptr<VizEdge> edge);

 private:
  OwnedList<VizEdge> m_edges;
};

}  // namespace ZOLVizCore
