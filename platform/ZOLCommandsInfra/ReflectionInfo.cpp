#include "ZOLCommandsInfra/ReflectionInfo.h"

#include <stdexcept>

void ReflectionInfo::SetCommandInfo(const std::string& scriptName, const std::wstring& description) {
  scriptName_ = scriptName;
  description_ = description;
}

void ReflectionInfo::RegisterProperty(const PropertyBase& property) {
  if (properties_.Find(property.GetName()))
    throw std::logic_error("property \"" + property.GetName() + "\" registered twice in " + scriptName_);
  properties_.Add(property);
}

void ReflectionInfo::RegisterReturnValue(const PropertyBase& property) { RegisterProperty(property); }

void ReflectionInfo::RegisterArgList(const ArgumentList& list, ConversionFunction conversion) {
  argLists_.push_back({list.GetArguments(), conversion});
}

const PropertyBase* ReflectionInfo::GetReturnValue() const { return properties_.Find("returnValue"); }

bool ReflectionInfo::ContainsOptionalProperties() const {
  for (const auto& property : properties_.GetAll())
    if (property.GetRequirement() == PropertyBase::Optional) return true;
  return false;
}
