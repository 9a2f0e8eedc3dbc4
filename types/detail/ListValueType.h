#pragma once
/// The pattern of the list value types, written once over the element value type: the value
/// pattern over StrongVectorType plus the list methods that the host builds and reads lists
/// with. A list type is
///
///   class QEX_EXPORT VectorOfXType : public detail::ListValueType<VectorOfXType, XType> {
///     friend ...;
///     static constexpr const char* kBaseName = "VectorOfX";
///     VectorOfXType();   // description; sets its element-from-vector function
///   };
#include <string>
#include <vector>

#include "ZOLCommandsInfra/FunctionInterfaces.h"
#include "framework/Export.h"
#include "types/StrongVectorType.h"
#include "types/VectorMethods.h"
#include "types/detail/ValueType.h"

namespace Tarv::Qex::detail {

template <class XType, class ElementXType>
class QEX_EXPORT ListValueType
    : public ValueType<XType, ZOLCommandsNamespace::StrongVectorType<typename ElementXType::HeldType>> {
 public:
  using E = typename ElementXType::HeldType;
  using Pattern = ValueType<XType, ZOLCommandsNamespace::StrongVectorType<E>>;

 protected:
  /// Obtains the element type's singleton first.
  explicit ListValueType(const std::wstring& description) : Pattern(ElementXType::GetInstance(), description) {}
  ~ListValueType() override = default;

  const ZOLCommandsNamespace::VectorMethodsInterface* GetVectorMethodsInterfaceImpl() const override {
    if (!vectorMethods_.sizeFunction) {
      vectorMethods_.sizeFunction = Generic(&GetSizeFromSTDVector<E>);
      vectorMethods_.createFunction = Generic(&CreateSTDVector<E>);
      vectorMethods_.destructFunction = Generic(&DestructSTDVector<E>);
    }
    const auto& element = this->GetElementType();
    if (!element.IsESPrimitive()) {
      vectorMethods_.elementFunction = Generic(element.GetGetNonPrimitiveElementFromSTDVectorFunction());
      vectorMethods_.pushBackFunction = Generic(&PushBackElementReferenceToSTDVector<E>);
      vectorMethods_.elementIsPrimitive = false;
    } else {
      vectorMethods_.elementFunction = Generic(element.GetGetPrimitiveElementFromSTDVectorFunction());
      vectorMethods_.pushBackFunction = Generic(&PushBackElementToSTDVector<E>);
      vectorMethods_.elementIsPrimitive = true;
    }
    return &vectorMethods_;
  }

 private:
  template <class Function>
  static ZOLGenericFunction Generic(Function function) {
    return reinterpret_cast<ZOLGenericFunction>(function);
  }

  mutable ZOLCommandsNamespace::VectorMethodsInterface vectorMethods_;
};

}  // namespace Tarv::Qex::detail
