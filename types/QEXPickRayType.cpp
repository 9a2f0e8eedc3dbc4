/*
 * Defines the pick ray's script type, whose constructor gives the shared base its name,
 * description and vector element reader.
 */
#include "types/QEXPickRayType.h"

#include "types/ElementFromVector.h"
#include "types/detail/ValueTypeImpl.h"

namespace Tarv::Qex {

QEXPickRayType::QEXPickRayType() : ValueType("QEXPickRay", L"Type to encapsulate a pick ray.") {
  SetGetNonPrimitiveElementFromSTDVectorFunction(&GetNonPrimitiveElementFromSTDVector<QEXPickRay>);
}

QEXPickRayType::~QEXPickRayType() = default;

DumpData QEXPickRayType::GetDumpDataImpl(const QEXPickRay& ray) const {
  DumpData data;
  data.AddDoubleItem("aperture", ray.GetAperture());
  return data;
}

// Matches the header's extern template declaration, which stops including files from instantiating
// this base implicitly; they link against this one.
template class detail::ValueType<QEXPickRayType, ZOLCommandsNamespace::StrongStandardType<QEXPickRay>>;

QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(QEXPickRayType, QEXPickRay)

}  // namespace Tarv::Qex
