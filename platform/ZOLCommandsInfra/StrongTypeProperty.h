#pragma once
/// Properties of a script value (read by name from a value of a strong type, or from a
/// command through its options). A handle that shares its implementation.
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

namespace ZOLCommandsNamespace {

class TARV_PLATFORM_API StrongTypePropertyImplBase {
 public:
  virtual ~StrongTypePropertyImplBase();
  const std::string& GetName() const { return name_; }
  const std::wstring& GetDescription() const { return description_; }

  /// Writes the property of `object` from `value`; false when the value does not convert.
  virtual bool SetFromWeakValue(void* object, const std::shared_ptr<const WeakValue>& value) const = 0;
  /// Reads the property of `object` into `out`.
  virtual void GetWeakValue(const void* object, std::shared_ptr<WeakValue>& out) const = 0;
  virtual ZOLGenericFunction GetGetFunction() const = 0;
  virtual ZOLGenericFunction GetSetFunction() const = 0;
  virtual std::string GetTypeName() const = 0;

 protected:
  StrongTypePropertyImplBase(const std::string& name, const std::wstring& description);

 private:
  std::string name_;
  std::wstring description_;
};

class TARV_PLATFORM_API StrongTypePropertyBase {
 public:
  /// A property without implementation.
  StrongTypePropertyBase();
  /// Takes ownership of `impl`.
  explicit StrongTypePropertyBase(StrongTypePropertyImplBase* impl);
  StrongTypePropertyBase(const StrongTypePropertyBase&);
  StrongTypePropertyBase& operator=(const StrongTypePropertyBase&);
  virtual ~StrongTypePropertyBase();

  bool IsValid() const { return impl_ != nullptr; }
  const std::shared_ptr<StrongTypePropertyImplBase>& GetImpl() const { return impl_; }
  /// The name and description; empty for a property without implementation.
  std::string GetName() const;
  std::wstring GetDescription() const;

  bool SetFromWeakValue(void* object, const std::shared_ptr<const WeakValue>& value) const;
  void GetWeakValue(const void* object, std::shared_ptr<WeakValue>& out) const;
  std::string GetTypeName() const;

 private:
  std::shared_ptr<StrongTypePropertyImplBase> impl_;
};

/// The properties of a strong type, in registration order.
class TARV_PLATFORM_API StrongTypePropertyManager {
 public:
  void Register(const StrongTypePropertyBase& property);
  /// The property of that name, or one without implementation.
  StrongTypePropertyBase Get(const std::string& name) const;
  const std::vector<StrongTypePropertyBase>& GetAll() const { return properties_; }

 private:
  std::vector<StrongTypePropertyBase> properties_;
};

}  // namespace ZOLCommandsNamespace
