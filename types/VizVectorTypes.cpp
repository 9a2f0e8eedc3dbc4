#include "types/VizVectorTypes.h"

#include "types/ElementFromVector.h"
#include "types/detail/ValueTypeImpl.h"

namespace Tarv::Qex {

// The element-from-vector function of a list type serves lists of lists.
VectorOfVizElementType::VectorOfVizElementType() : ListValueType(L"std::vector<VizElementHolder>") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<std::vector<VizElementHolder>>);
}
VectorOfVizElementType::~VectorOfVizElementType() = default;

VectorOfVizInstanceType::VectorOfVizInstanceType() : ListValueType(L"std::vector<VizInstanceHolder>") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<std::vector<VizInstanceHolder>>);
}
VectorOfVizInstanceType::~VectorOfVizInstanceType() = default;

template class detail::ValueType<VectorOfVizElementType, ZOLCommandsNamespace::StrongVectorType<VizElementHolder>>;
template class detail::ValueType<VectorOfVizInstanceType, ZOLCommandsNamespace::StrongVectorType<VizInstanceHolder>>;

QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(VectorOfVizElementType, std::vector<VizElementHolder>)
QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(VectorOfVizInstanceType, std::vector<VizInstanceHolder>)

}  // namespace Tarv::Qex
