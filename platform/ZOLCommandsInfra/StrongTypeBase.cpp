#include "ZOLCommandsInfra/StrongTypeBase.h"

#include <map>

namespace ZOLCommandsNamespace {

namespace {
// Types by name, so that a value can be freed and copied knowing only its type name. Never
// destroyed: type singletons of unloading libraries unregister after other statics are gone.
std::map<std::string, const StrongTypeBase*>& Registry() {
  static auto* registry = new std::map<std::string, const StrongTypeBase*>();
  return *registry;
}
}  // namespace

StrongTypeBase::StrongTypeBase(const std::string& name) : name_(name) { Registry()[name_] = this; }

StrongTypeBase::~StrongTypeBase() {
  auto& registry = Registry();
  auto it = registry.find(name_);
  if (it != registry.end() && it->second == this) registry.erase(it);
}

const StrongTypeBase* StrongTypeBase::Find(const std::string& name) {
  const auto& registry = Registry();
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : it->second;
}

std::string StrongTypeBase::AddNameNesting(const std::string& name, bool nested) {
  if (nested && name.find(' ') != std::string::npos) return "(" + name + ")";
  return name;
}

std::string StrongTypeBase::GetDocNameImpl(bool nested) const { return AddNameNesting(name_, nested); }
const std::string& StrongTypeBase::GetRootNameImpl() const { return name_; }
bool StrongTypeBase::IsBoundByESImpl() const { return false; }
bool StrongTypeBase::IsESPrimitiveImpl() const { return false; }
const VectorMethodsInterface* StrongTypeBase::GetVectorMethodsInterfaceImpl() const { return nullptr; }
const NullableMethodsInterface* StrongTypeBase::GetNullableMethodsInterfaceImpl() const { return nullptr; }

}  // namespace ZOLCommandsNamespace
