/*
 * Sorts a reference's meshes, wires and point sets into a plain and a DW list per kind. The add
 * methods pass ownership to the chosen list, which records this container as the item's owner; the
 * getters expose the same lists read-only.
 */
#include "ZOLVizCore/VizContainer.h"

namespace ZOLVizCore {

VizContainer::VizContainer(int refId) : AVizContainer(refId) {}
VizContainer::~VizContainer() = default;
std::string VizContainer::TypeID() { return "VizContainer"; }
std::string VizContainer::GetTypeID() const { return TypeID(); }

const std::vector<VizMesh*>& VizContainer::GetMeshes() const { return m_meshes.Items(); }
const std::vector<VizMesh*>& VizContainer::GetDWMeshes() const { return m_dwMeshes.Items(); }
const std::vector<VizWire*>& VizContainer::GetWires() const { return m_wires.Items(); }
const std::vector<VizWire*>& VizContainer::GetDWWires() const { return m_dwWires.Items(); }
const std::vector<VizPointSet*>& VizContainer::GetPointSets() const { return m_pointSets.Items(); }
const std::vector<VizPointSet*>& VizContainer::GetDWPointSets() const { return m_dwPointSets.Items(); }

// The conditional yields a reference to one of the two members, so the item lands in the real list
// and not in a copy.
VizMesh* VizContainer::AddMesh(std::unique_ptr<VizMesh> mesh, bool dw) {
  return (dw ? m_dwMeshes : m_meshes).Add(*this, std::move(mesh));
}
VizWire* VizContainer::AddWire(std::unique_ptr<VizWire> wire, bool dw) {
  return (dw ? m_dwWires : m_wires).Add(*this, std::move(wire));
}
VizPointSet* VizContainer::AddPointSet(std::unique_ptr<VizPointSet> pointSet, bool dw) {
  return (dw ? m_dwPointSets : m_pointSets).Add(*this, std::move(pointSet));
}

}  // namespace ZOLVizCore
