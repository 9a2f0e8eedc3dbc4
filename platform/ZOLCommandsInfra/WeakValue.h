#pragma once
/// The framework's generic script value: a data pointer, the name of its type and an
/// ownership flag. A value without type is the undefined script value. Lists are values of
/// type GetVectorName() whose data is a std::vector of element values.
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

namespace ZOLCommandsNamespace {
class StrongTypeBase;
}

class TARV_PLATFORM_API WeakValue {
 public:
  using List = std::vector<std::shared_ptr<WeakValue>>;

  /// The undefined value.
  WeakValue();
  /// Wraps `data` of type `typeName`. When `takeOwnership` is set the value owns the data
  /// from now on and `data` is set to null; an owned value frees its data through its type.
  WeakValue(void*& data, const std::string& typeName, bool takeOwnership);
  ~WeakValue();
  WeakValue(const WeakValue&) = delete;
  WeakValue& operator=(const WeakValue&) = delete;

  bool HasNoType() const { return typeName_.empty(); }
  const std::string& GetTypeName() const { return typeName_; }
  /// The type registered under the value's type name: the one that made the value when it made
  /// it as itself, else found by name. Null for the undefined value, lists and unknown names.
  const ZOLCommandsNamespace::StrongTypeBase* GetType() const;
  bool IsOwner() const { return owner_; }
  void* GetDataPointer() const { return data_; }

  /// Yields the data when the value is of type `typeName`.
  bool GetData(const std::string& typeName, void*& data) const;

  /// The list of a list value, or null for any other value.
  const List* GetList() const;

  /// A deep copy: owned data is duplicated through its type, list items one by one.
  std::shared_ptr<WeakValue> Clone() const;

  /// The type name of list values.
  static const std::string& GetVectorName();
  /// A new undefined value.
  static std::shared_ptr<WeakValue> CreateNullWeakValue();
  /// A new owning list value of the given items.
  static std::shared_ptr<WeakValue> CreateList(List items);

 protected:
  /// An owning value of `type` whose data the deriving class holds and destroys itself: the
  /// value and its data come in one allocation (see detail/HeldWeakValue.h).
  struct HeldByDerived {};
  WeakValue(void* data, const ZOLCommandsNamespace::StrongTypeBase& type, HeldByDerived);

 private:
  void* data_ = nullptr;
  std::string typeName_;
  const ZOLCommandsNamespace::StrongTypeBase* type_ = nullptr;  // when the maker said which
  bool owner_ = false;
  bool heldByDerived_ = false;
  bool list_ = false;  // of the list type name, told once
};
