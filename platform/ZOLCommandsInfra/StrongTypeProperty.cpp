/*
 * Forwards the calls on a property handle to its shared implementation and keeps lists of such
 * handles. Without an implementation the descriptive getters return empty text, while reading or
 * writing a value throws std::logic_error.
 */
#include "ZOLCommandsInfra/StrongTypeProperty.h"

#include <stdexcept>

namespace ZOLCommandsNamespace {

StrongTypePropertyImplBase::StrongTypePropertyImplBase(const std::string& name, const std::wstring& description)
    : name_(name), description_(description) {}
StrongTypePropertyImplBase::~StrongTypePropertyImplBase() = default;

StrongTypePropertyBase::StrongTypePropertyBase() = default;
// Starts a new share count, so pass a given pointer to one handle only; make further handles by
// copying.
StrongTypePropertyBase::StrongTypePropertyBase(StrongTypePropertyImplBase* impl) : impl_(impl) {}
StrongTypePropertyBase::StrongTypePropertyBase(const StrongTypePropertyBase&) = default;
StrongTypePropertyBase& StrongTypePropertyBase::operator=(const StrongTypePropertyBase&) = default;
StrongTypePropertyBase::~StrongTypePropertyBase() = default;

std::string StrongTypePropertyBase::GetName() const { return impl_ ? impl_->GetName() : std::string(); }
std::wstring StrongTypePropertyBase::GetDescription() const { return impl_ ? impl_->GetDescription() : std::wstring(); }

bool StrongTypePropertyBase::SetFromWeakValue(void* object, const std::shared_ptr<const WeakValue>& value) const {
  // A false result means that the value does not convert, so a missing implementation is reported
  // by exception instead.
  if (!impl_) throw std::logic_error("strong type property without implementation");
  return impl_->SetFromWeakValue(object, value);
}

void StrongTypePropertyBase::GetWeakValue(const void* object, std::shared_ptr<WeakValue>& out) const {
  if (!impl_) throw std::logic_error("strong type property without implementation");
  impl_->GetWeakValue(object, out);
}

std::string StrongTypePropertyBase::GetTypeName() const { return impl_ ? impl_->GetTypeName() : std::string(); }

void StrongTypePropertyManager::Register(const StrongTypePropertyBase& property) { properties_.push_back(property); }

StrongTypePropertyBase StrongTypePropertyManager::Get(const std::string& name) const {
  // Searches in registration order, so the first of two equal names wins. Test the result with
  // IsValid, since an unknown name does not throw.
  for (const auto& property : properties_)
    if (property.GetName() == name) return property;
  return StrongTypePropertyBase();
}

}  // namespace ZOLCommandsNamespace
