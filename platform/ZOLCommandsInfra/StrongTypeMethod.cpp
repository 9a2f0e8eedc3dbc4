/*
 * Keeps script methods in a plain list that Register appends to without looking for duplicates.
 */
#include "ZOLCommandsInfra/StrongTypeMethod.h"

#include <stdexcept>

namespace ZOLCommandsNamespace {

StrongTypeMethod::StrongTypeMethod(const std::string& name, ZOLGenericFunction function)
    : name_(name), function_(function) {}

void StrongTypeMethodManager::Register(const StrongTypeMethod& method) { methods_.push_back(method); }

const StrongTypeMethod& StrongTypeMethodManager::Get(const std::string& name) const {
  // Searches in registration order, so the first of two methods with equal names is returned.
  for (const auto& method : methods_)
    if (method.GetName() == name) return method;
  throw std::invalid_argument("unknown method \"" + name + "\"");
}

}  // namespace ZOLCommandsNamespace
