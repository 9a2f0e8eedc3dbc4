#pragma once
/// Script methods of a strong type, looked up by name.
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

namespace ZOLCommandsNamespace {

/// A named method; its function takes the value it runs on (`void (*)(const T&)`).
class TARV_PLATFORM_API StrongTypeMethod {
 public:
  StrongTypeMethod(const std::string& name, ZOLGenericFunction function);
  const std::string& GetName() const { return name_; }
  ZOLGenericFunction GetFunction() const { return function_; }

 private:
  std::string name_;
  ZOLGenericFunction function_;
};

class TARV_PLATFORM_API StrongTypeMethodManager {
 public:
  void Register(const StrongTypeMethod& method);
  /// The method of that name; throws std::invalid_argument when there is none.
  const StrongTypeMethod& Get(const std::string& name) const;
  const std::vector<StrongTypeMethod>& GetAll() const { return methods_; }

 private:
  std::vector<StrongTypeMethod> methods_;
};

}  // namespace ZOLCommandsNamespace
