#include "ZOLCommandsInfra/ReflectionInfo.h"

#include <stdexcept>

ReflectionInfo::ReflectionInfo() : storage_(ReflectionStorage::Create()) {}
ReflectionInfo::ReflectionInfo(const ReflectionInfo&) = default;
ReflectionInfo& ReflectionInfo::operator=(const ReflectionInfo&) = default;
ReflectionInfo::~ReflectionInfo() = default;

void ReflectionInfo::SetCommandInfo(std::string_view scriptName, std::wstring_view description) {
  scriptName_.assign(scriptName.data(), scriptName.size());
  descriptionText_ = storage_->CopyText(description);
  descriptionMade_ = false;
}

const std::wstring& ReflectionInfo::GetDescription() const {
  if (!descriptionMade_) {
    description_.assign(descriptionText_.data(), descriptionText_.size());
    descriptionMade_ = true;
  }
  return description_;
}

void ReflectionInfo::CheckUnique(const PropertyBase& property) const {
  if (properties_.Find(property.GetName()))
    throw std::logic_error("property \"" + property.GetName() + "\" registered twice in " + scriptName_);
}

void ReflectionInfo::RegisterProperty(const PropertyBase& property) {
  CheckUnique(property);
  properties_.Add(property);
}

void ReflectionInfo::RegisterProperty(PropertyBase&& property) {
  CheckUnique(property);
  properties_.Add(std::move(property));
}

void ReflectionInfo::RegisterReturnValue(const PropertyBase& property) { RegisterProperty(property); }
void ReflectionInfo::RegisterReturnValue(PropertyBase&& property) { RegisterProperty(std::move(property)); }

void ReflectionInfo::RegisterArgList(const ArgumentList& list, ConversionFunction conversion) {
  RegisterArgList(ArgumentList(list), conversion);
}

void ReflectionInfo::RegisterArgList(ArgumentList&& list, ConversionFunction conversion) {
  // Most commands declare one or two forms.
  if (argLists_.capacity() == 0) argLists_.reserve(2);
  argLists_.push_back({list.TakeArguments(), conversion});
}

const PropertyBase* ReflectionInfo::GetReturnValue() const { return properties_.FindReturnValue(); }

bool ReflectionInfo::ContainsOptionalProperties() const {
  for (const auto& property : properties_.GetAll())
    if (property.GetRequirement() == PropertyBase::Optional) return true;
  return false;
}
