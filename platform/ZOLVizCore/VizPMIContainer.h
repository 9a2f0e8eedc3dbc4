#pragma once
/// The PMI container of a reference: graphical PMI, captures, views, semantic records.
#include <map>

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/OwnedList.h"
#include "ZOLVizCore/SemanticPMI.h"
#include "ZOLVizCore/VizMesh.h"
#include "ZOLVizCore/VizPMI.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "ZOLVizCore/VizWire.h"

namespace ZOLVizCore {

/// PMI of a reference. Semantic records are keyed by the mechanical ID of their graphical PMI.
class TARV_PLATFORM_API VizPMIContainer : public AVizContainer {
 public:
  explicit VizPMIContainer(int refId);
  ~VizPMIContainer() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<VizPMI*>& GetVizPMIs() const;
  const std::vector<VizCapture*>& GetCaptures() const;
  const std::vector<VizView*>& GetViews() const;
  const std::vector<VizMesh*>& GetVizMRBDWMeshes() const;
  const std::vector<VizWire*>& GetVizMRBDWWires() const;
  const std::map<std::wstring, SemanticPMI*>& GetSemanticPMIs() const;

  /// Sets `record` to the record of the mechanical ID and answers true; false and `record`
  /// untouched when there is none.
  bool GetSemanticPMI(const std::wstring& mechanicalId, SemanticPMI*& record) const;
  /// The record of the mechanical ID as text, one "key - value" line each; false when there is none.
  bool GetSemanticPMIAsString(const std::wstring& mechanicalId, std::wstring& text) const;

  VizPMI* AddPMI(std::unique_ptr<VizPMI> pmi);
  VizCapture* AddCapture(std::unique_ptr<VizCapture> capture);
  VizView* AddView(std::unique_ptr<VizView> view);
  VizMesh* AddMRBDWMesh(std::unique_ptr<VizMesh> mesh);
  VizWire* AddMRBDWWire(std::unique_ptr<VizWire> wire);
  /// Stores the record under the key (replacing an earlier one); a null record is kept as a null entry.
  SemanticPMI* AddSemanticPMI(const std::wstring& mechanicalId, std::unique_ptr<SemanticPMI> record);

 private:
  OwnedList<VizPMI> m_pmis;
  OwnedList<VizCapture> m_captures;
  OwnedList<VizView> m_views;
  OwnedList<VizMesh> m_mrbDwMeshes;
  OwnedList<VizWire> m_mrbDwWires;
  std::map<std::wstring, SemanticPMI*> m_semantic;
  std::map<std::wstring, std::unique_ptr<SemanticPMI>> m_semanticOwned;
};

}  // namespace ZOLVizCore
