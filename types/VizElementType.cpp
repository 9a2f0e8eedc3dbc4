#include "types/VizElementType.h"

#include "types/ElementFromVector.h"
#include "types/detail/ValueTypeImpl.h"

namespace Tarv::Qex {

VizElementType::VizElementType()
    : ValueType("VizElement", L"Type to encapsulate the ID of a VizElement from the VizProductStructure.") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<VizElementHolder>);
}

VizElementType::~VizElementType() = default;

template class detail::ValueType<VizElementType, ZOLCommandsNamespace::StrongStandardType<VizElementHolder>>;

QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(VizElementType, VizElementHolder)

}  // namespace Tarv::Qex
