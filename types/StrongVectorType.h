#pragma once
/// The list level of the template layer: a strong type over std::vector<T> whose values are
/// list values of element values, the element type doing the per-item work.
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ContractAssert.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/Export.h"
#include "types/StrongStandardType.h"

namespace ZOLCommandsNamespace {

// The location under which the host's contract reports of the list level are filed.
inline constexpr const char* kStrongVectorTypeContractFile = "StrongVectorType_ZOL";

template <class T>
class QEX_EXPORT StrongVectorType : public StrongStandardType<std::vector<T>> {
 public:
  /// Named after the element type with the host's list prefix.
  StrongVectorType(const StrongType<T>& elementType, const std::wstring& description)
      : StrongStandardType<std::vector<T>>(WeakValue::GetVectorName() + elementType.GetName(), description),
        elementType_(&elementType) {}
  ~StrongVectorType() override = default;

 protected:
  const StrongType<T>& GetElementType() const { return *elementType_; }

  std::string GetDocNameImpl(bool nested) const override {
    return StrongTypeBase::AddNameNesting("Array of " + elementType_->GetDocName(true), nested);
  }

  /// A list value holding one owning element value per item, in order.
  std::shared_ptr<WeakValue> CreateWeakValueImpl(const std::vector<T>& values) const override {
    auto items = std::make_unique<std::vector<std::shared_ptr<WeakValue>>>();
    items->reserve(values.size());
    // The element's free CreateWeakValue, found through the held type's namespace.
    for (const T& value : values) items->push_back(CreateWeakValue(value));
    return WrapList(std::move(items));
  }

  /// The same list, each item made from its element moved.
  std::shared_ptr<WeakValue> CreateWeakValueMovedImpl(std::vector<T>&& values) const override {
    auto items = std::make_unique<std::vector<std::shared_ptr<WeakValue>>>();
    items->reserve(values.size());
    for (T& value : values) items->push_back(elementType_->CreateWeakValueMoved(std::move(value)));
    return WrapList(std::move(items));
  }

  /// Values of the list type are lists of element values, never a held vector.
  const std::vector<T>* FindHeldImpl(const WeakValue&) const override { return nullptr; }

 private:
  /// The owning list value of `items`.
  static std::shared_ptr<WeakValue> WrapList(std::unique_ptr<std::vector<std::shared_ptr<WeakValue>>> items) {
    void* data = items.get();
    auto wrapped = std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
    if (data) {
      if (ZOLContractChecksOn)
        ZOLContractAssertImpl(false, "WeakValue failed to take ownership", kStrongVectorTypeContractFile, 151);
    } else {
      static_cast<void>(items.release());
    }
    return wrapped;
  }

 protected:
  /// A list reads item by item (the first item that fails fails the whole list); any other
  /// value reads as a one-item list. `out` changes only on success.
  bool GetImpl(const WeakValue& value, std::vector<T>& out) const override {
    std::vector<T> result;
    bool success = false;
    void* data = nullptr;
    if (value.GetData(WeakValue::GetVectorName(), data)) {
      success = true;
      if (data) {
        for (const auto& item : *static_cast<const std::vector<std::shared_ptr<WeakValue>>*>(data)) {
          T element{};
          if (!item || !elementType_->Extract(*item, element)) {
            success = false;
            break;
          }
          result.push_back(element);
        }
      }
    } else {
      T element{};
      if (elementType_->Extract(value, element)) {
        result.push_back(element);
        success = true;
      }
    }
    if (success) out = result;
    return success;
  }

 private:
  const StrongType<T>* elementType_;  // the element type's singleton, not owned
};

}  // namespace ZOLCommandsNamespace
