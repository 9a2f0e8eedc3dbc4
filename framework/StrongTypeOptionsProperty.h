#pragma once
/// Options properties: the detached form of a command property. It knows only the property's
/// name and description and reads and writes the property of that name in whatever command it
/// is handed, through that command's property manager.
#include <memory>
#include <stdexcept>
#include <string>

#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/StrongTypeProperty.h"

namespace ZOLCommandsNamespace {

/// The handle of a property of objects of type ObjT whose value is a T; shares its implementation.
template <class ObjT, class T>
class StrongTypeProperty : public StrongTypePropertyBase {
 public:
  explicit StrongTypeProperty(const StrongTypePropertyBase& other) : StrongTypePropertyBase(other) {}
  ~StrongTypeProperty() override = default;
};

/// The implementation of an options property. T only tells the instances apart.
template <class T>
class StrongTypeOptionsPropertyImpl : public StrongTypePropertyImplBase {
 public:
  StrongTypeOptionsPropertyImpl(const std::string& name, const std::wstring& description)
      : StrongTypePropertyImplBase(name, description) {}
  ~StrongTypeOptionsPropertyImpl() override = default;

  /// `object` is the address of a shared pointer to the command.
  bool SetFromWeakValue(void* object, const std::shared_ptr<const WeakValue>& value) const override {
    auto* command = static_cast<std::shared_ptr<CommandBase>*>(object);
    if (!command || !*command) throw std::runtime_error("Attempted to set property on NULL CommandBase pointer");
    return (*command)->GetReflectionInfo().GetProperties().SetPropertyFrom(GetName(), value);
  }

  void GetWeakValue(const void* object, std::shared_ptr<WeakValue>& out) const override {
    const auto* command = static_cast<const std::shared_ptr<CommandBase>*>(object);
    if (!command || !*command) return;
    (*command)->GetReflectionInfo().GetProperties().GetPropertyValue(GetName(), out);
  }

  ZOLGenericFunction GetGetFunction() const override { return nullptr; }
  ZOLGenericFunction GetSetFunction() const override { return nullptr; }
  std::string GetTypeName() const override { return std::string(); }
};

}  // namespace ZOLCommandsNamespace
