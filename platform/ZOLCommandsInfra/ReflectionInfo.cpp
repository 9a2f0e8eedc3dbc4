#include "ZOLCommandsInfra/ReflectionInfo.h"

#include <new>
#include <stdexcept>
#include <utility>

ReflectionInfo::ReflectionInfo()
    : storage_(ReflectionStorage::Create()),
      properties_(storage_.get()),
      argLists_(ReflectionStorage::Allocator<RegisteredArgList>(storage_.get())) {}

// A copy shares the storage, which keeps the texts and implementations that its elements refer
// to; its containers take their own memory from the heap.
ReflectionInfo::ReflectionInfo(const ReflectionInfo&) = default;

ReflectionInfo& ReflectionInfo::operator=(const ReflectionInfo& other) {
  // Through a copy: the containers must not outlive the storage that holds their buffers, which
  // assigning member by member would drop first.
  if (this != &other) {
    ReflectionInfo copy(other);
    using std::swap;
    swap(storage_, copy.storage_);
    swap(scriptName_, copy.scriptName_);
    swap(descriptionText_, copy.descriptionText_);
    swap(description_, copy.description_);
    swap(descriptionMade_, copy.descriptionMade_);
    swap(properties_, copy.properties_);
    swap(argLists_, copy.argLists_);
  }
  return *this;
}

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
  AddArgList(list, conversion);
}

void ReflectionInfo::RegisterArgList(ArgumentList&& list, ConversionFunction conversion) {
  AddArgList(list, conversion);
  list.Clear();
}

void ReflectionInfo::AddArgList(const ArgumentList& list, ConversionFunction conversion) {
  const std::size_t count = list.GetCount();
  std::string_view* names = nullptr;
  if (count > 0) {
    names = ReflectionStorage::Allocator<std::string_view>(storage_.get()).allocate(count);
    for (std::size_t i = 0; i < count; ++i) new (names + i) std::string_view(storage_->CopyText(list.GetArgument(i)));
  }
  // Most commands declare one or two forms.
  if (argLists_.capacity() == 0) argLists_.reserve(2);
  argLists_.push_back({ArgNames(names, count), conversion});
}

const PropertyBase* ReflectionInfo::GetReturnValue() const { return properties_.FindReturnValue(); }

bool ReflectionInfo::ContainsOptionalProperties() const {
  for (const auto& property : properties_.GetAll())
    if (property.GetRequirement() == PropertyBase::Optional) return true;
  return false;
}
