#pragma once
/// Holders of the function pointers that a strong type hands to the script engine. Each type
/// embeds them and fills them on first request; the reader knows each signature from its type.
#include <string>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

namespace ZOLCommandsNamespace {

/// Yields the value of an undefined script value: `H (*)()` or `H* (*)()`.
struct InitializeFromUndefinedFunctionInterface {
  ZOLGenericFunction function = nullptr;
};

/// Tells a null value: `bool (*)(H)` or `bool (*)(const H&)`.
struct IsNullFunctionInterface {
  ZOLGenericFunction function = nullptr;
};

/// Dumps a value as a new wide string (`std::wstring* (*)(const H&)`) and destroys a heap value
/// (`void (*)(H*)`, null for primitives).
struct StrongTypeFunctionsInterface {
  ZOLGenericFunction dumpFunction = nullptr;
  ZOLGenericFunction destructorFunction = nullptr;
};

/// Builds and reads std::vector values item by item.
struct VectorMethodsInterface {
  ZOLGenericFunction sizeFunction = nullptr;      ///< int (*)(std::vector<E>*)
  ZOLGenericFunction createFunction = nullptr;    ///< std::vector<E>* (*)()
  ZOLGenericFunction destructFunction = nullptr;  ///< void (*)(std::vector<E>*)
  ZOLGenericFunction elementFunction = nullptr;   ///< E* (*)(std::vector<E>*, int) or E (*)(...)
  ZOLGenericFunction pushBackFunction = nullptr;  ///< void (*)(std::vector<E>*, E*) or (..., E)
  bool elementIsPrimitive = false;
};

/// Nullable values; no type of this module uses it.
struct NullableMethodsInterface {
  ZOLGenericFunction isNullFunction = nullptr;
  ZOLGenericFunction createNullFunction = nullptr;
};

/// Told each property name of a value by RegisterPropertiesWith.
class IPropertyRegisterHelper {
 public:
  virtual ~IPropertyRegisterHelper() = default;
  virtual void RegisterPropertyName(const std::string& name) const = 0;
};

}  // namespace ZOLCommandsNamespace
