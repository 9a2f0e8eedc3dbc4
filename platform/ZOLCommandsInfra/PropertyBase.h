#pragma once
/// A command property: a handle around a shared implementation that binds one command member
/// to a strong type. The framework drives it only through the implementation's virtuals.
#include <memory>
#include <string>
#include <string_view>

#include "ZOLCommandsInfra/StrongTypeProperty.h"
#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

class TARV_PLATFORM_API PropertyBase {
 public:
  enum InOutType { In = 0, Out = 1 };
  enum ArgRequirement { Required = 0, Optional = 1 };

  PropertyBase(const PropertyBase&);
  PropertyBase(PropertyBase&&) noexcept;
  PropertyBase& operator=(const PropertyBase&);
  PropertyBase& operator=(PropertyBase&&) noexcept;
  virtual ~PropertyBase();

  /// The implementation that `property` shares (may be null).
  static std::shared_ptr<PropertyImplBase> GetImplsPtr(const PropertyBase& property);

  bool HasImpl() const { return impl_ != nullptr; }
  const std::string& GetName() const;
  const std::wstring& GetDescription() const;
  const std::wstring& GetDetailedDescription() const;
  /// The descriptions without making strings.
  std::wstring_view GetDescriptionText() const;
  std::wstring_view GetDetailedDescriptionText() const;
  InOutType GetDirection() const;
  ArgRequirement GetRequirement() const;

  bool CanExtract(const std::shared_ptr<const WeakValue>& value) const;
  bool SetFromWeakValue(const std::shared_ptr<const WeakValue>& value) const;
  void GetWeakValue(std::shared_ptr<WeakValue>& out) const;
  /// For a property of the wide-text type: its value in `out`, read as GetWeakValue reads it,
  /// and true. False, with `out` as it was, for a property of any other type.
  bool TakeWideText(std::wstring& out) const;
  const ZOLCommandsNamespace::StrongTypeBase& GetStrongType() const;
  bool IsESPrimitive() const;
  ZOLGenericFunction GetESGetFunction() const;
  ZOLGenericFunction GetESSetFunction() const;
  ZOLCommandsNamespace::StrongTypePropertyBase CreateStrongTypeProperty() const;
  void CopyValueFrom(const PropertyBase& other) const;

 protected:
  /// A property without implementation.
  PropertyBase();
  /// Takes ownership of `impl`.
  explicit PropertyBase(PropertyImplBase* impl);
  explicit PropertyBase(std::shared_ptr<PropertyImplBase> impl);

 private:
  // Inline, with the accessors below: the call path reads names and directions in loops.
  const PropertyImplBase& Impl() const;
  [[noreturn]] static void ThrowWithoutImpl();
  std::shared_ptr<PropertyImplBase> impl_;
};

/// The implementation of a command property; typed subclasses bind the member.
class TARV_PLATFORM_API PropertyImplBase {
 public:
  virtual ~PropertyImplBase();
  PropertyImplBase(const PropertyImplBase&) = delete;
  PropertyImplBase& operator=(const PropertyImplBase&) = delete;

  const std::string& GetName() const { return name_; }
  const std::wstring& GetDescription() const { return description_; }
  const std::wstring& GetDetailedDescription() const { return detailedDescription_; }
  std::wstring_view GetDescriptionText() const { return description_; }
  std::wstring_view GetDetailedDescriptionText() const { return detailedDescription_; }
  PropertyBase::InOutType GetDirection() const { return direction_; }
  PropertyBase::ArgRequirement GetRequirement() const { return requirement_; }

  virtual bool CanExtract(const std::shared_ptr<const WeakValue>& value) const = 0;
  virtual void CopyValueFrom(const PropertyBase& other) = 0;
  virtual bool SetFromWeakValue(const std::shared_ptr<const WeakValue>& value) = 0;
  virtual void GetWeakValue(std::shared_ptr<WeakValue>& out) const = 0;
  virtual const ZOLCommandsNamespace::StrongTypeBase& GetStrongType() const = 0;
  virtual ZOLGenericFunction GetESGetFunction() const = 0;
  virtual ZOLGenericFunction GetESSetFunction() const = 0;
  virtual bool IsESPrimitive() const = 0;
  virtual ZOLCommandsNamespace::StrongTypePropertyBase CreateStrongTypeProperty() const = 0;

 protected:
  PropertyImplBase(const std::string& name, const std::wstring& description, const std::wstring& detailedDescription,
                   PropertyBase::InOutType direction, PropertyBase::ArgRequirement requirement);

 private:
  std::string name_;
  std::wstring description_;
  std::wstring detailedDescription_;
  PropertyBase::InOutType direction_;
  PropertyBase::ArgRequirement requirement_;
};

inline const PropertyImplBase& PropertyBase::Impl() const {
  if (!impl_) ThrowWithoutImpl();
  return *impl_;
}
inline const std::string& PropertyBase::GetName() const { return Impl().GetName(); }
inline std::wstring_view PropertyBase::GetDescriptionText() const { return Impl().GetDescriptionText(); }
inline std::wstring_view PropertyBase::GetDetailedDescriptionText() const {
  return Impl().GetDetailedDescriptionText();
}
inline PropertyBase::InOutType PropertyBase::GetDirection() const { return Impl().GetDirection(); }
inline PropertyBase::ArgRequirement PropertyBase::GetRequirement() const { return Impl().GetRequirement(); }
