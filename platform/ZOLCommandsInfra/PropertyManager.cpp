#include "ZOLCommandsInfra/PropertyManager.h"

#include <stdexcept>
#include <string_view>

namespace {
// Room for the arguments and the result of most commands, so that registration rarely grows.
constexpr std::size_t kInitialCapacity = 4;
constexpr std::string_view kReturnValueName = "returnValue";
}  // namespace

PropertyManager::PropertyManager() = default;
PropertyManager::PropertyManager(ReflectionStorage* storage)
    : properties_(ReflectionStorage::Allocator<PropertyBase>(storage)) {}

const std::string& PropertyManager::GetReturnValueName() {
  static const std::string name(kReturnValueName);
  return name;
}

bool PropertyManager::Prepare(const PropertyBase& property) {
  if (properties_.capacity() == 0) properties_.reserve(kInitialCapacity);
  return returnValueIndex_ == kNone && property.HasImpl() && property.GetName() == kReturnValueName;
}

void PropertyManager::Add(const PropertyBase& property) {
  const bool isResult = Prepare(property);
  properties_.push_back(property);
  if (isResult) returnValueIndex_ = properties_.size() - 1;
}

void PropertyManager::Add(PropertyBase&& property) {
  const bool isResult = Prepare(property);
  properties_.push_back(std::move(property));
  if (isResult) returnValueIndex_ = properties_.size() - 1;
}

const PropertyBase* PropertyManager::Find(std::string_view name) const {
  for (const auto& property : properties_)
    if (property.GetName() == name) return &property;
  return nullptr;
}

const PropertyBase* PropertyManager::FindReturnValue() const {
  return returnValueIndex_ != kNone ? &properties_[returnValueIndex_] : nullptr;
}

bool PropertyManager::SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value) const {
  const PropertyBase* property = Find(name);
  return property && value && property->SetFromWeakValue(value);
}

void PropertyManager::GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& out) const {
  const PropertyBase* property = Find(name);
  if (!property) throw std::invalid_argument("no property \"" + name + "\"");
  property->GetWeakValue(out);
}
