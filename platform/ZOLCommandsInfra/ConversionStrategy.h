#pragma once
/// A way for a strong type to read its value from a value of another type.
#include "ZOLCommandsInfra/WeakValue.h"

namespace ZOLCommandsNamespace {

/// Tried by StrongType<T>::Extract after the exact read fails; the first success wins.
template <class T>
class ConversionStrategy {
 public:
  virtual ~ConversionStrategy() = default;
  virtual bool Convert(const WeakValue& value, T& out) const = 0;
};

}  // namespace ZOLCommandsNamespace
