#pragma once
/// The out-of-line members of the visualization count template. Only the source that
/// instantiates the root module's family members includes this header.
#include <cstddef>
#include <cstdint>

#include "commands/document/VisualizationCounts.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

namespace detail {

/// `counter` += `amount`, both taken as 32-bit signed integers, wrapping instead of overflowing.
inline void AddCount(int& counter, std::size_t amount) {
  counter = static_cast<int>(static_cast<std::uint32_t>(counter) + static_cast<std::uint32_t>(amount));
}

/// Calls `count(container)` for the non-null containers under `key`, or under every key when
/// `key` is negative.
template <class Container, class Count>
void ForEachCountedContainer(const std::map<int, Container*>& containers, int key, Count&& count) {
  for (const auto& keyed : containers)
    if (keyed.second && (key < 0 || keyed.first == key)) count(*keyed.second);
}

}  // namespace detail

template <class Derived, class Row>
VisualizationCount<Derived, Row>::VisualizationCount() = default;

template <class Derived, class Row>
VisualizationCount<Derived, Row>::~VisualizationCount() = default;

// Plain lists first, then the DW lists, then the PMI containers with their MRB DW lists, all
// into the same mesh and wire counters; point sets are not counted.
template <class Derived, class Row>
void VisualizationCount<Derived, Row>::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = RequireProductStructure(RequireQEXContent());
  CountVizContainers(productStructure.GetAllVizContainers());
  CountVizPMIContainers(productStructure.GetAllVizPMIContainers());
  Row::Build(counters_, this->Argument(), productStructure, this->Result());
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountVizContainers(const std::map<int, ZOLVizCore::VizContainer*>& containers) {
  detail::ForEachCountedContainer(containers, this->Argument(), [this](const ZOLVizCore::VizContainer& container) {
    CountMeshes(container.GetMeshes());
    CountWires(container.GetWires());
    CountMeshes(container.GetDWMeshes());
    CountWires(container.GetDWWires());
  });
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountVizPMIContainers(
    const std::map<int, ZOLVizCore::VizPMIContainer*>& containers) {
  detail::ForEachCountedContainer(containers, this->Argument(), [this](const ZOLVizCore::VizPMIContainer& container) {
    CountPMIs(container.GetVizPMIs());
    CountMeshes(container.GetVizMRBDWMeshes());
    CountWires(container.GetVizMRBDWWires());
  });
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountMeshes(const std::vector<ZOLVizCore::VizMesh*>& meshes) {
  detail::AddCount(counters_.meshes, meshes.size());
  for (const ZOLVizCore::VizMesh* mesh : meshes) {
    if (!mesh) continue;
    CountFaces(mesh->GetFaces());
    CountEdges(mesh->GetEdges());
  }
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountWires(const std::vector<ZOLVizCore::VizWire*>& wires) {
  detail::AddCount(counters_.wires, wires.size());
  for (const ZOLVizCore::VizWire* wire : wires)
    if (wire) CountEdges(wire->GetEdges());
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountPMIs(const std::vector<ZOLVizCore::VizPMI*>& pmis) {
  detail::AddCount(counters_.pmis, pmis.size());
  for (const ZOLVizCore::VizPMI* pmi : pmis) {
    if (!pmi) continue;
    CountFaces(pmi->GetFaces());
    CountTexts(pmi->GetTexts());
    CountEdges(pmi->GetEdges());
  }
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountFaces(const std::vector<ZOLVizCore::VizFace*>& faces) {
  detail::AddCount(counters_.faces, faces.size());
  for (const ZOLVizCore::VizFace* face : faces)
    if (face) CountPolygons(face->GetPolygons());
}

// A polygon adds its index count (not a number of triangles) unless it is of type 0 or has fewer
// than three indices.
template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountPolygons(const std::vector<ZOLVizCore::VizPolygon*>& polygons) {
  detail::AddCount(counters_.polygons, polygons.size());
  for (const ZOLVizCore::VizPolygon* polygon : polygons) {
    if (!polygon) continue;
    const auto indices = static_cast<int>(static_cast<std::uint32_t>(polygon->GetIndices().size()));
    if (polygon->GetPolygonType() != 0 && indices >= 3)
      detail::AddCount(counters_.triangles, static_cast<std::size_t>(indices));
  }
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountEdges(const std::vector<ZOLVizCore::VizEdge*>& edges) {
  detail::AddCount(counters_.edges, edges.size());
}

template <class Derived, class Row>
void VisualizationCount<Derived, Row>::CountTexts(const std::vector<ZOLVizCore::VizText*>& texts) {
  detail::AddCount(counters_.texts, texts.size());
}

}  // namespace Tarv::Qex
