#pragma once
/// Read-only style integer properties of a value type: a getter and a setter over the held
/// value, reached by the host through the StrongTypeProperty handle.
#include <memory>
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/StrongTypeProperty.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/StrongTypeOptionsProperty.h"

namespace ZOLCommandsNamespace {

template <class Holder, class T>
class StrongTypePropertyImpl;

/// An int property of `Holder` values. The object pointers that the host passes are holders.
template <class Holder>
class StrongTypePropertyImpl<Holder, int> : public StrongTypePropertyImplBase {
 public:
  using SetFunction = void (*)(Holder&, int);
  using GetFunction = int (*)(const Holder&);

  StrongTypePropertyImpl(const std::string& name, const std::wstring& description, SetFunction setter,
                         GetFunction getter)
      : StrongTypePropertyImplBase(name, description), setter_(setter), getter_(getter) {}
  ~StrongTypePropertyImpl() override = default;

  /// False when the value is not an integer; otherwise hands the integer to the setter.
  bool SetFromWeakValue(void* object, const std::shared_ptr<const WeakValue>& value) const override {
    int converted = 0;
    if (!value || !Extract(*value, converted)) return false;
    setter_(*static_cast<Holder*>(object), converted);
    return true;
  }

  void GetWeakValue(const void* object, std::shared_ptr<WeakValue>& out) const override {
    out = CreateWeakValue(getter_(*static_cast<const Holder*>(object)));
  }

  ZOLGenericFunction GetGetFunction() const override { return reinterpret_cast<ZOLGenericFunction>(getter_); }
  ZOLGenericFunction GetSetFunction() const override { return reinterpret_cast<ZOLGenericFunction>(setter_); }

  std::string GetTypeName() const override {
    GetInstance(int());
    return IntType::GetName();
  }

 private:
  SetFunction setter_;
  GetFunction getter_;
};

/// A new property implementation wrapped in its handle, for StrongStandardType::Register.
template <class Holder, class T>
StrongTypeProperty<Holder, T> MakeStrongTypeProperty(const std::string& name, const std::wstring& description,
                                                     typename StrongTypePropertyImpl<Holder, T>::SetFunction setter,
                                                     typename StrongTypePropertyImpl<Holder, T>::GetFunction getter) {
  return StrongTypeProperty<Holder, T>(
      StrongTypePropertyBase(new StrongTypePropertyImpl<Holder, T>(name, description, setter, getter)));
}

}  // namespace ZOLCommandsNamespace
