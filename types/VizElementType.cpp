#include "types/VizElementType.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizEdge.h"
#include "ZOLVizCore/VizElement.h"
#include "ZOLVizCore/VizFace.h"
#include "ZOLVizCore/VizMesh.h"
#include "ZOLVizCore/VizPMI.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizCore/VizPointSet.h"
#include "ZOLVizCore/VizText.h"
#include "ZOLVizCore/VizWire.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "framework/WideNarrow.h"
#include "types/ElementFromVector.h"
#include "types/SetIntPropertyNoOp.h"
#include "types/StrongTypePropertyImpl.h"
#include "types/VizInstanceType.h"
#include "types/detail/ValueTypeImpl.h"
#include "types/detail/WideFormat.h"

namespace Tarv::Qex {

namespace {

using namespace ZOLVizCore;

/// The element ID's low 32 bits, read as a signed int.
int LowIdBits(const VizElement& element) {
  return static_cast<int>(static_cast<std::uint32_t>(element.GetID() & 0xFFFFFFFFu));
}

int GetVizElementRefID(const VizElementHolder& holder) { return holder.container ? holder.container->GetRefID() : -1; }
int GetVizElementInternalID(const VizElementHolder& holder) { return holder.element ? LowIdBits(*holder.element) : -1; }

int Count(std::size_t size) { return static_cast<int>(size); }

/// "Description", then one "Member<n>" item per member, counted from 1.
void AddCollectionItems(DumpData& data, const VizPMICollection& collection, const std::wstring& description) {
  data.AddWStringItem("Description", description);
  int counter = 1;
  for (const auto& member : collection.GetMemberList()) {
    char key[32] = {};
    std::snprintf(key, sizeof key, "Member%d", counter++);
    data.AddWStringItem(key, member);
  }
}

std::wstring EdgeTypeName(int lineType) {
  switch (lineType) {
    case 1:
      return L"Polyline";
    case 2:
      return L"Loop";
    case 3:
      return L"Filled";
    default:
      return L"Unknown";
  }
}

/// The items of one element kind. `pmiContainer` is the holder's container when it is a PMI
/// container, else null.
using KindItems = void (*)(DumpData& data, const VizElement& element, const VizPMIContainer* pmiContainer);

template <class Kind, void (*Add)(DumpData&, const Kind&, const VizPMIContainer*)>
void ItemsOf(DumpData& data, const VizElement& element, const VizPMIContainer* pmiContainer) {
  if (const auto* kind = dynamic_cast<const Kind*>(&element)) Add(data, *kind, pmiContainer);
}

void PmiItems(DumpData& data, const VizPMI& pmi, const VizPMIContainer* pmiContainer) {
  data.AddWStringItem("GraphicalInformation", pmi.ToString());
  std::wstring semantic;
  if (pmiContainer && pmiContainer->GetSemanticPMIAsString(pmi.GetMechanicalID(), semantic))
    data.AddWStringItem("SemanticInformation", semantic);
}
void MeshItems(DumpData& data, const VizMesh& mesh, const VizPMIContainer*) {
  data.AddIntItem("NFaces", Count(mesh.GetFaces().size()));
  data.AddIntItem("NEdges", Count(mesh.GetEdges().size()));
}
void WireItems(DumpData& data, const VizWire& wire, const VizPMIContainer*) {
  data.AddIntItem("NEdges", Count(wire.GetEdges().size()));
}
void PointSetItems(DumpData& data, const VizPointSet& points, const VizPMIContainer*) {
  data.AddIntItem("NPointSets", Count(points.GetPointSets().size()));
}
void ViewItems(DumpData& data, const VizView& view, const VizPMIContainer*) {
  AddCollectionItems(data, view, view.GetViewAsString());
}
void CaptureItems(DumpData& data, const VizCapture& capture, const VizPMIContainer*) {
  AddCollectionItems(data, capture, capture.GetCaptureAsString());
}
void EdgeItems(DumpData& data, const VizEdge& edge, const VizPMIContainer*) {
  data.AddIntItem("NIndices", Count(edge.GetIndices().size()));
  data.AddIntItem("NVertices", Count(edge.GetVertices().size()));  // floats, not vertices
  data.AddWStringItem("EdgeType", EdgeTypeName(edge.GetLineType()));
}
void FaceItems(DumpData& data, const VizFace& face, const VizPMIContainer*) {
  data.AddIntItem("NPolygons", Count(face.GetPolygons().size()));
  data.AddIntItem("NNormals", Count(face.GetNormals().size()));
  data.AddIntItem("NVertices", Count(face.GetVertices().size()));
}
void TextItems(DumpData& data, const VizText& text, const VizPMIContainer*) {
  data.AddWStringItem("FontName", text.GetFontName());
  data.AddDoubleItem("FontSize", static_cast<double>(text.GetFontSize()));
  data.AddWStringItem("Text", text.GetText());
}

/// The element kinds with items of their own, in the order their type names are compared.
struct Kind {
  std::string (*typeId)();
  KindItems items;
};
const Kind kKinds[] = {
    {&VizPMI::TypeID, &ItemsOf<VizPMI, &PmiItems>},    {&VizMesh::TypeID, &ItemsOf<VizMesh, &MeshItems>},
    {&VizWire::TypeID, &ItemsOf<VizWire, &WireItems>}, {&VizPointSet::TypeID, &ItemsOf<VizPointSet, &PointSetItems>},
    {&VizView::TypeID, &ItemsOf<VizView, &ViewItems>}, {&VizCapture::TypeID, &ItemsOf<VizCapture, &CaptureItems>},
    {&VizEdge::TypeID, &ItemsOf<VizEdge, &EdgeItems>}, {&VizFace::TypeID, &ItemsOf<VizFace, &FaceItems>},
    {&VizText::TypeID, &ItemsOf<VizText, &TextItems>},
};

}  // namespace

VizElementType::VizElementType()
    : ValueType("VizElement", L"Type to encapsulate the ID of a VizElement from the VizProductStructure.") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<VizElementHolder>);
  RegisterProperties();
}

VizElementType::~VizElementType() = default;

void VizElementType::RegisterProperties() {
  using ZOLCommandsNamespace::MakeStrongTypeProperty;
  Register(MakeStrongTypeProperty<VizElementHolder, int>("refid", L"qex reference id",
                                                         &SetIntPropertyNoOp<VizElementHolder>, &GetVizElementRefID));
  Register(MakeStrongTypeProperty<VizElementHolder, int>("id", L"internal id", &SetIntPropertyNoOp<VizElementHolder>,
                                                         &GetVizElementInternalID));
}

DumpData VizElementType::GetDumpDataImpl(const VizElementHolder& holder) const {
  DumpData data;
  const VizElement* element = holder.element;
  std::string elementType;
  if (!element) {
    data.AddWStringItem("Type", L"NULL");
  } else {
    elementType = element->GetTypeID();
    data.AddWStringItem("Type", WidenBytes(elementType));
    data.AddIntItem("ID", LowIdBits(*element));
    data.AddWStringItem("VisualID", element->GetVisualID());
    if (element->HasColor()) {
      const auto color = element->GetColor();
      data.AddWStringItem("Color", detail::FormatWide(L"R = %d, G = %d, B = %d, A = %d", int(color.r), int(color.g),
                                                      int(color.b), int(color.a)));
    }
    bool hidden = false;
    if (element->GetHidden(hidden)) data.AddBoolItem("Hidden Attribute", hidden);
  }

  const VizPMIContainer* pmiContainer = nullptr;
  if (!holder.container) {
    data.AddWStringItem("Container", L"NULL");
  } else {
    const std::string containerType = holder.container->GetTypeID();
    data.AddWStringItem("Container", WidenBytes(containerType));
    data.AddIntItem("RefID", holder.container->GetRefID());
    if (containerType == VizPMIContainer::TypeID())
      pmiContainer = dynamic_cast<const VizPMIContainer*>(holder.container);
  }

  if (!element) return data;
  for (const Kind& kind : kKinds) {
    if (elementType != kind.typeId()) continue;
    kind.items(data, *element, pmiContainer);
    break;
  }
  if (const auto* entry = dynamic_cast<const VizBridgeZolQex::VizPSEntry*>(element)) AddInstanceDumpData(data, entry);
  return data;
}

template class detail::ValueType<VizElementType, ZOLCommandsNamespace::StrongStandardType<VizElementHolder>>;

QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(VizElementType, VizElementHolder)

}  // namespace Tarv::Qex
