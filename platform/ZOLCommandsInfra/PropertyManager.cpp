#include "ZOLCommandsInfra/PropertyManager.h"

#include <stdexcept>

void PropertyManager::Add(const PropertyBase& property) { properties_.push_back(property); }

const PropertyBase* PropertyManager::Find(const std::string& name) const {
  for (const auto& property : properties_)
    if (property.GetName() == name) return &property;
  return nullptr;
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
