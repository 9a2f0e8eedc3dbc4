#include "types/VizInstanceType.h"

#include "types/ElementFromVector.h"
#include "types/detail/ValueTypeImpl.h"

namespace Tarv::Qex {

VizInstanceType::VizInstanceType()
    : ValueType("VizInstance", L"Type to encapsulate the an Instance of a Reference from the ProductStructure.") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<VizInstanceHolder>);
}

VizInstanceType::~VizInstanceType() = default;

template class detail::ValueType<VizInstanceType, ZOLCommandsNamespace::StrongStandardType<VizInstanceHolder>>;

QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(VizInstanceType, VizInstanceHolder)

}  // namespace Tarv::Qex
