#include "types/VizInstanceType.h"

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "types/ElementFromVector.h"
#include "types/SetIntPropertyNoOp.h"
#include "types/StrongTypePropertyImpl.h"
#include "types/detail/ValueTypeImpl.h"
#include "types/detail/WideFormat.h"

namespace Tarv::Qex {

namespace {

/// The reference ID of the entry's part container when it has one, else of its visualization
/// container when it has one, else -1.
int ReferenceIdOf(const VizBridgeZolQex::VizPSEntry& entry) {
  if (const auto* part = entry.GetVizPartContainer()) return part->GetRefID();
  if (const auto* viz = entry.GetVizContainer()) return viz->GetRefID();
  return -1;
}

int GetVizInstanceRefID(const VizInstanceHolder& holder) { return holder.entry ? ReferenceIdOf(*holder.entry) : -1; }

}  // namespace

VizInstanceType::VizInstanceType()
    : ValueType("VizInstance", L"Type to encapsulate the an Instance of a Reference from the ProductStructure.") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<VizInstanceHolder>);
  RegisterProperties();
}

VizInstanceType::~VizInstanceType() = default;

void VizInstanceType::RegisterProperties() {
  Register(ZOLCommandsNamespace::MakeStrongTypeProperty<VizInstanceHolder, int>(
      "refid", L"qex reference id", &SetIntPropertyNoOp<VizInstanceHolder>, &GetVizInstanceRefID));
}

void AddInstanceDumpData(DumpData& data, const VizBridgeZolQex::VizPSEntry* entry) {
  data.AddWStringItem("Name", entry->GetInstanceName());
  data.AddIntItem("ReferenceID", ReferenceIdOf(*entry));
  data.AddWStringItem("ReferenceName", entry->GetReferenceName());
  data.AddBoolItem("IsPart", entry->IsPart());
  data.AddIntItem("NumberOfChildren", entry->GetNumberOfChildren());
  data.AddBoolItem("Hidden", entry->IsHidden());
  data.AddBoolItem("Suppressed", entry->IsSuppressed());
  const bool hasColor = entry->ZOLVizCore::VizElement::HasColor();
  data.AddBoolItem("HasColor", hasColor);
  // Three components, unlike the four of a graphical element's colour.
  if (hasColor) {
    const auto color = entry->GetColor();
    data.AddWStringItem("Color",
                        detail::FormatWide(L"R= %d , G = %d, B = %d", int(color.r), int(color.g), int(color.b)));
  }
  const bool hasAlpha = entry->HasAlpha();
  data.AddBoolItem("HasAlpha", hasAlpha);
  if (hasAlpha) data.AddWStringItem("Alpha", detail::FormatWide(L"%d", int(entry->GetColor().a)));
}

DumpData VizInstanceType::GetDumpDataImpl(const VizInstanceHolder& holder) const {
  DumpData data;
  if (holder.entry) {
    AddInstanceDumpData(data, holder.entry);
    data.AddWStringItem("ID", holder.GetID());
  } else {
    data.AddWStringItem("Instance", L"NULL");
  }
  data.AddWStringItem("Product", holder.productStructure ? holder.productStructure->GetProductName() : L"NULL");
  return data;
}

template class detail::ValueType<VizInstanceType, ZOLCommandsNamespace::StrongStandardType<VizInstanceHolder>>;

QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(VizInstanceType, VizInstanceHolder)

}  // namespace Tarv::Qex
