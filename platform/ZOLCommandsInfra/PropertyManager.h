#pragma once
/// A command's properties, the result included, in registration order; read and written by
/// script name as WeakValues.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZOLCommandsInfra/PropertyBase.h"
#include "ZOLCommandsInfra/ReflectionStorage.h"

class TARV_PLATFORM_API PropertyManager {
 public:
  /// The properties in registration order.
  using Properties = std::vector<PropertyBase, ReflectionStorage::Allocator<PropertyBase>>;

  /// Properties kept on the heap.
  PropertyManager();
  /// Properties kept in a command's reflection storage, which must outlive the manager.
  explicit PropertyManager(ReflectionStorage* storage);

  /// The script name of the result property.
  static const std::string& GetReturnValueName();

  void Add(const PropertyBase& property);
  void Add(PropertyBase&& property);

  /// The property of that name, or null.
  const PropertyBase* Find(std::string_view name) const;
  /// The first property named "returnValue", or null; kept by position, not searched.
  const PropertyBase* FindReturnValue() const;
  const Properties& GetAll() const { return properties_; }

  /// Writes the named property from `value`; false when there is no such property or the value
  /// does not convert.
  bool SetPropertyFrom(const std::string& name, const std::shared_ptr<const WeakValue>& value) const;
  /// Reads the named property into `out`; throws std::invalid_argument when there is none.
  void GetPropertyValue(const std::string& name, std::shared_ptr<WeakValue>& out) const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  /// Makes room on the first addition; tells whether `property` is the first result.
  bool Prepare(const PropertyBase& property);

  Properties properties_;
  std::size_t returnValueIndex_ = kNone;
};
