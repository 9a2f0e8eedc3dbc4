#pragma once
/// A command's properties, the result included, in registration order; read and written by
/// script name as WeakValues.
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/PropertyBase.h"

class TARV_PLATFORM_API PropertyManager {
 public:
  void Add(const PropertyBase& property);

  /// The property of that name, or null.
  const PropertyBase* Find(const std::string& name) const;
  const std::vector<PropertyBase>& GetAll() const { return properties_; }

  /// Writes the named property from `value`; false when there is no such property or the value
  /// does not convert.
  bool SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value) const;
  /// Reads the named property into `out`; throws std::invalid_argument when there is none.
  void GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& out) const;

 private:
  std::vector<PropertyBase> properties_;
};
