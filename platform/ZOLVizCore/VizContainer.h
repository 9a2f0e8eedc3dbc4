#pragma once
/// The visualization container of a reference: meshes, wires and point sets.
#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/OwnedList.h"
#include "ZOLVizCore/VizMesh.h"
#include "ZOLVizCore/VizPointSet.h"
#include "ZOLVizCore/VizWire.h"

namespace ZOLVizCore {

/// Geometry of a reference, each kind in a plain list and a DW list.
class TARV_PLATFORM_API VizContainer : public AVizContainer {
 public:
  explicit VizContainer(int refId);
  ~VizContainer() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<VizMesh*>& GetMeshes() const;
  const std::vector<VizMesh*>& GetDWMeshes() const;
  const std::vector<VizWire*>& GetWires() const;
  const std::vector<VizWire*>& GetDWWires() const;
  const std::vector<VizPointSet*>& GetPointSets() const;
  const std::vector<VizPointSet*>& GetDWPointSets() const;

  VizMesh* AddMesh(std::unique_ptr<VizMesh> mesh, bool dw = false);
  VizWire* AddWire(std::unique_ptr<VizWire> wire, bool dw = false);
  VizPointSet* AddPointSet(std::unique_ptr<VizPointSet> pointSet, bool dw = false);

 private:
  OwnedList<VizMesh> m_meshes;
  OwnedList<VizMesh> m_dwMeshes;
  OwnedList<VizWire> m_wires;
  OwnedList<VizWire> m_dwWires;
  OwnedList<VizPointSet> m_pointSets;
  OwnedList<VizPointSet> m_dwPointSets;
};

}  // namespace ZOLVizCore
