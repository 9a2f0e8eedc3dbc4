#pragma once
/// A graphical PMI: its mechanical ID and its faces, texts and edges.
#include "ZOLVizCore/OwnedList.h"
#include "ZOLVizCore/VizEdge.h"
#include "ZOLVizCore/VizFace.h"
#include "ZOLVizCore/VizText.h"

namespace ZOLVizCore {

/// A graphical product-manufacturing annotation. Its mechanical ID links it to its semantic
/// record (VizPMIContainer::GetSemanticPMI) and to the views and captures that list it.
class TARV_PLATFORM_API VizPMI : public VizElement {
 public:
  VizPMI();
  ~VizPMI() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  std::wstring GetMechanicalID() const;
  void SetMechanicalID(const std::wstring& mechanicalId);
  /// The kind of annotation ("Dimension", "Datum", "Note", ...).
  std::wstring GetPMIType() const;
  void SetPMIType(const std::wstring& type);

  const std::vector<VizFace*>& GetFaces() const;
  const std::vector<VizText*>& GetTexts() const;
  const std::vector<VizEdge*>& GetEdges() const;
  VizFace* AddFace(std::unique_ptr<VizFace> face);
  VizText* AddText(std::unique_ptr<VizText> text);
  VizEdge* AddEdge(std::unique_ptr<VizEdge> edge);

  /// One line: kind, mechanical ID and the counts of faces, texts and edges.
  std::wstring ToString() const;

 private:
  std::wstring m_mechanicalId;
  std::wstring m_type;
  OwnedList<VizFace> m_faces;
  OwnedList<VizText> m_texts;
  OwnedList<VizEdge> m_edges;
};

}  // namespace ZOLVizCore
