#pragma once
/// An owning WeakValue that carries its data inside itself, so that wrapping a value takes one
/// allocation and freeing it needs no look-up of the type by name. To every reader it is an
/// owning value of its type like any other.
#include <memory>
#include <string>
#include <utility>

#include "ZOLCommandsInfra/StrongTypeBase.h"
#include "ZOLCommandsInfra/WeakValue.h"

namespace ZOLCommandsNamespace::detail {

template <class T>
class HeldWeakValue : public WeakValue {
 public:
  template <class... Args>
  explicit HeldWeakValue(const StrongTypeBase& type, Args&&... args)
      : WeakValue(&held_, type, HeldByDerived()), held_(std::forward<Args>(args)...) {}

  /// A new owning value of `type` holding T(args...).
  template <class... Args>
  static std::shared_ptr<WeakValue> Make(const StrongTypeBase& type, Args&&... args) {
    return std::make_shared<HeldWeakValue>(type, std::forward<Args>(args)...);
  }

 private:
  T held_;
};

}  // namespace ZOLCommandsNamespace::detail
