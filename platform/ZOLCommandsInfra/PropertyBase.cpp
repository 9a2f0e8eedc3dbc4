#include "ZOLCommandsInfra/PropertyBase.h"

#include <stdexcept>

#include "ZOLCommandsInfra/StandardTypes.h"

PropertyBase::PropertyBase() = default;
PropertyBase::PropertyBase(PropertyImplBase* impl) : impl_(impl) {}
PropertyBase::PropertyBase(std::shared_ptr<PropertyImplBase> impl) : impl_(std::move(impl)) {}
PropertyBase::PropertyBase(const PropertyBase&) = default;
PropertyBase::PropertyBase(PropertyBase&&) noexcept = default;
PropertyBase& PropertyBase::operator=(const PropertyBase&) = default;
PropertyBase& PropertyBase::operator=(PropertyBase&&) noexcept = default;
PropertyBase::~PropertyBase() = default;

std::shared_ptr<PropertyImplBase> PropertyBase::GetImplsPtr(const PropertyBase& property) { return property.impl_; }

void PropertyBase::ThrowWithoutImpl() { throw std::logic_error("property without implementation"); }

const std::wstring& PropertyBase::GetDescription() const { return Impl().GetDescription(); }
const std::wstring& PropertyBase::GetDetailedDescription() const { return Impl().GetDetailedDescription(); }

bool PropertyBase::CanExtract(const std::shared_ptr<const WeakValue>& value) const { return Impl().CanExtract(value); }
bool PropertyBase::SetFromWeakValue(const std::shared_ptr<const WeakValue>& value) const {
  Impl();
  return impl_->SetFromWeakValue(value);
}
void PropertyBase::GetWeakValue(std::shared_ptr<WeakValue>& out) const { Impl().GetWeakValue(out); }
bool PropertyBase::TakeWideText(std::wstring& out) const {
  const ZOLCommandsNamespace::WStringType& text = ZOLCommandsNamespace::WStringType::GetInstance();
  if (&Impl().GetStrongType() != &text) return false;
  std::shared_ptr<WeakValue> value;
  impl_->GetWeakValue(value);
  if (!value) return false;
  // The value is this call's own: its text moves out instead of being copied.
  return text.TakeHeld(*value, out);
}
const ZOLCommandsNamespace::StrongTypeBase& PropertyBase::GetStrongType() const { return Impl().GetStrongType(); }
bool PropertyBase::IsESPrimitive() const { return Impl().IsESPrimitive(); }
ZOLGenericFunction PropertyBase::GetESGetFunction() const { return Impl().GetESGetFunction(); }
ZOLGenericFunction PropertyBase::GetESSetFunction() const { return Impl().GetESSetFunction(); }
ZOLCommandsNamespace::StrongTypePropertyBase PropertyBase::CreateStrongTypeProperty() const {
  return Impl().CreateStrongTypeProperty();
}
void PropertyBase::CopyValueFrom(const PropertyBase& other) const {
  Impl();
  impl_->CopyValueFrom(other);
}

PropertyImplBase::PropertyImplBase(const std::string& name, const std::wstring& description,
                                   const std::wstring& detailedDescription, PropertyBase::InOutType direction,
                                   PropertyBase::ArgRequirement requirement)
    : name_(name),
      description_(description),
      detailedDescription_(detailedDescription),
      direction_(direction),
      requirement_(requirement) {}

PropertyImplBase::~PropertyImplBase() = default;
