#pragma once
/// The second level of the template layer: a strong type with a description, script
/// properties and script methods.
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/StrongTypeMethod.h"
#include "ZOLCommandsInfra/StrongTypeProperty.h"
#include "framework/Export.h"
#include "types/StrongType.h"

namespace ZOLCommandsNamespace {

template <class T>
class QEX_EXPORT StrongStandardType : public StrongType<T> {
 public:
  StrongStandardType(const std::string& name, const std::wstring& description)
      : StrongType<T>(name), description_(description) {}
  ~StrongStandardType() override = default;

  void Register(const StrongTypePropertyBase& property) {
    properties_.Register(property);
    registered_.push_back(property);
  }
  void Register(const StrongTypeMethod& method) { methods_.Register(method); }
  const StrongTypePropertyManager& GetPropertyManager() const { return properties_; }

 protected:
  std::wstring GetDescriptionImpl() const override { return description_; }
  const StrongTypePropertyManager* GetPropertyManagerPointerImpl() const override { return &GetPropertyManager(); }
  const StrongTypeMethodManager* GetMethodManagerImpl() const override { return &methods_; }

  // The value argument is ignored: every value of a type has the same properties.
  void RegisterPropertiesWithImpl(const IPropertyRegisterHelper& helper,
                                  const std::shared_ptr<const WeakValue>&) const override {
    for (const auto& property : registered_) helper.RegisterPropertyName(property.GetName());
  }

  void GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>&, std::vector<std::string>& names,
                                          std::vector<std::wstring>& descriptions) const override {
    names.clear();
    descriptions.clear();
    for (const auto& property : registered_) {
      names.push_back(property.GetName());
      descriptions.push_back(property.GetDescription());
    }
  }

  StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string& name, const void*) const override {
    return properties_.Get(name);
  }

 private:
  std::wstring description_;
  StrongTypePropertyManager properties_;
  StrongTypeMethodManager methods_;
  // The properties in the order of their registration, for the listings.
  std::vector<StrongTypePropertyBase> registered_;
};

}  // namespace ZOLCommandsNamespace
