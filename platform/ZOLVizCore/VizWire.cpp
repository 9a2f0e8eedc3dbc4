/*
 * Passes edges on to an owned list: AddEdge takes over the edge, and GetEdges shows the list's
 * plain pointers without giving up ownership.
 */
#include "ZOLVizCore/VizWire.h"

namespace ZOLVizCore {

VizWire::VizWire() = default;
VizWire::~VizWire() = default;
std::string VizWire::TypeID() { return "Wire"; }
std::string VizWire::GetTypeID() const { return TypeID(); }

const std::vector<VizEdge*>& VizWire::GetEdges() const { return m_edges.Items(); }
VizEdge* VizWire::AddEdge(std::unique_ptr<VizEdge> edge) { return m_edges.Add(*this, std::move(edge)); }

}  // namespace ZOLVizCore
