#pragma once
/// The list value types: lists of VizElement values (the visualization listings) and of
/// VizInstance values (the product-structure walks). Twins that differ only in the element.
#include <memory>
#include <vector>

#include "framework/Export.h"
#include "types/VizElementType.h"
#include "types/VizInstanceType.h"
#include "types/detail/ListValueType.h"

namespace Tarv::Qex {

class QEX_EXPORT VectorOfVizElementType : public detail::ListValueType<VectorOfVizElementType, VizElementType> {
 public:
  ~VectorOfVizElementType() override;

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "VectorOfVizElement";
  VectorOfVizElementType();
};

class QEX_EXPORT VectorOfVizInstanceType : public detail::ListValueType<VectorOfVizInstanceType, VizInstanceType> {
 public:
  ~VectorOfVizInstanceType() override;

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "VectorOfVizInstance";
  VectorOfVizInstanceType();
};

extern template class detail::ValueType<VectorOfVizElementType,
                                        ZOLCommandsNamespace::StrongVectorType<VizElementHolder>>;
extern template class detail::ValueType<VectorOfVizInstanceType,
                                        ZOLCommandsNamespace::StrongVectorType<VizInstanceHolder>>;

QEX_VALUE_TYPE_FREE_FUNCTIONS(VectorOfVizElementType, std::vector<VizElementHolder>)
QEX_VALUE_TYPE_FREE_FUNCTIONS(VectorOfVizInstanceType, std::vector<VizInstanceHolder>)

}  // namespace Tarv::Qex
