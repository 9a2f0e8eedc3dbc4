#pragma once
/// The per-type pattern that every value type of the module follows, written once: the lazily
/// created singleton with its check, the static functions, the function-pointer interfaces
/// that the host calls and the overrides common to all types. A value type is
///
///   class QEX_EXPORT XType : public detail::ValueType<XType, StrongStandardType<H>> {
///     friend Pattern;
///     static constexpr const char* kBaseName = "X";   // named in the singleton check
///     XType();   // sets its element-from-vector function, registers its properties
///   };
///   extern template class detail::ValueType<XType, StrongStandardType<H>>;
///
/// The members are defined in types/detail/ValueTypeImpl.h and instantiated once, in the
/// type's source, so that the statics are exported like the type's own members.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "ZOLCommandsInfra/FunctionInterfaces.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/Export.h"
#include "framework/MessageException.h"
#include "types/StrongType.h"

namespace Tarv::Qex::detail {

/// Throws the singleton check's plain exception when `type` lacks the element-from-vector
/// function that matches its primitiveness.
template <class T>
void CheckElementFunction(const ZOLCommandsNamespace::StrongType<T>& type, const char* baseName) {
  const bool primitive = type.IsESPrimitive();
  const bool set = primitive ? type.GetGetPrimitiveElementFromSTDVectorFunction() != nullptr
                             : type.GetGetNonPrimitiveElementFromSTDVectorFunction() != nullptr;
  if (set) return;
  const char* function = primitive ? "Primitive" : "NonPrimitive";
  throw MessageException(std::string("The strong type (") + baseName + "Type) does not have the 'Get" + function +
                         "ElementFromSTDVectorFunction' set. " + "You need to call 'SetGet" + function +
                         "ElementFromSTDVectorFunction' in the constructor for this strong type. ");
}

template <class XType, class Base>
class QEX_EXPORT ValueType : public Base {
 public:
  using H = typename Base::HeldType;
  using Strong = ZOLCommandsNamespace::StrongType<H>;
  /// For the type's friend declaration.
  using Pattern = ValueType;

  /// The singleton, created on first use without a lock. The check runs only on the call that
  /// creates it; the object stays stored even when the check throws.
  static const XType& GetInstance();
  static const std::string& GetName();
  /// The type's own read only, without the undefined-value rule and the conversion strategies.
  static bool Get(const WeakValue& value, H& out);
  static bool Extract(const WeakValue& value, H& out);
  /// The held value that Extract would copy out without a conversion, in place; or null.
  static const H* FindHeld(const WeakValue& value);
  static std::shared_ptr<WeakValue> CreateWeakValue(const H& value);
  /// The same value, made from `value` moved.
  static std::shared_ptr<WeakValue> CreateWeakValue(H&& value);
  /// Tells the typed properties that this type's values may be made from a moved member copy.
  using TakesMovedValues = std::true_type;
  static H* GetNullPointer();
  static bool CanGetFromUndefined();

  // The functions that the host calls through the interfaces; each is translated.
  static H GetFromUndefinedPrimitive();
  /// A new value, owned by the caller.
  static H* GetFromUndefinedNonPrimitive();
  static bool IsNullPrimitive(H value);
  static bool IsNullNonPrimitive(const H& value);
  /// A new dump text, owned by the caller.
  static std::wstring* DumpESPrimitive(H value);
  static std::wstring* DumpESNonPrimitive(const H& value);
  static void DestructorFunction(H* value);

 protected:
  using Base::Base;
  ~ValueType() override = default;

  std::size_t SizeOfImpl() const override { return sizeof(H); }

  const ZOLCommandsNamespace::InitializeFromUndefinedFunctionInterface*
  GetInitializeFromUndefinedFunctionInterfaceImpl() const override;
  const ZOLCommandsNamespace::IsNullFunctionInterface* GetIsNullFunctionInterfaceImpl() const override;
  const ZOLCommandsNamespace::StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterfaceImpl() const override;

  /// Every value type's undefined value is its default-constructed held value: a null element
  /// holder, a default instance holder, the default ray, the empty list.
  bool GetFromUndefinedImpl(H& out) const override {
    out = H();
    return true;
  }

 private:
  template <class Function>
  static ZOLGenericFunction Generic(Function function) {
    return reinterpret_cast<ZOLGenericFunction>(function);
  }

  static std::shared_ptr<XType> instance_;

  // Filled on first request, from const operations: the host calls from one thread.
  mutable ZOLCommandsNamespace::InitializeFromUndefinedFunctionInterface undefinedInterface_;
  mutable ZOLCommandsNamespace::IsNullFunctionInterface isNullInterface_;
  mutable ZOLCommandsNamespace::StrongTypeFunctionsInterface functionsInterface_;
};

}  // namespace Tarv::Qex::detail

/// Declares the exported free functions through which generic code finds a value type from
/// its held type H.
#define QEX_VALUE_TYPE_FREE_FUNCTIONS(XType, H)            \
  QEX_EXPORT bool Extract(const WeakValue& value, H& out); \
  QEX_EXPORT const XType& GetInstance(const H&);           \
  QEX_EXPORT std::shared_ptr<WeakValue> CreateWeakValue(const H& value);

/// Defines them, in the type's source (which includes types/detail/ValueTypeImpl.h).
#define QEX_DEFINE_VALUE_TYPE_FREE_FUNCTIONS(XType, H)                                \
  bool Extract(const WeakValue& value, H& out) { return XType::Extract(value, out); } \
  const XType& GetInstance(const H&) { return XType::GetInstance(); }                 \
  std::shared_ptr<WeakValue> CreateWeakValue(const H& value) { return XType::CreateWeakValue(value); }
