#pragma once
/// The implementation shared by the framework's own standard types (bool, int, double, wide
/// strings, colours and their lists). Values own a heap copy of the held type.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/DumpData.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"
#include "ZOLCommandsInfra/StrongTypeMethod.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "ZOLCommandsInfra/detail/HeldWeakValue.h"

namespace ZOLCommandsNamespace::detail {

template <class T>
class BasicStrongType : public StrongTypeBase {
 public:
  using HeldType = T;

  /// The held value of a value of exactly this type, read in place; null for any other value.
  const T* HeldValue(const WeakValue& value) const {
    void* data = nullptr;
    if (!value.GetData(StrongTypeBase::GetName(), data)) return nullptr;
    return static_cast<const T*>(data);
  }

  /// Moves the held value out of a value of exactly this type that its caller alone holds.
  bool TakeHeld(WeakValue& value, T& out) const {
    const T* held = HeldValue(value);
    if (!held) return false;
    out = std::move(*const_cast<T*>(held));  // NOLINT(cppcoreguidelines-pro-type-const-cast): the caller's own value
    return true;
  }

  /// Reads a value of exactly this type, or one this type converts from.
  bool Read(const WeakValue& value, T& out) const {
    const T* held = HeldValue(value);
    if (!held) return ReadOther(value, out);
    out = *held;
    return true;
  }

  /// Reads a value: the undefined value, a value of this type, or one this type converts from.
  bool ExtractValue(const WeakValue& value, T& out) const {
    if (value.HasNoType()) return FromUndefined(out);
    return Read(value, out);
  }

  /// Wraps a copy of `value` in a new owning value, which holds it in the same allocation.
  virtual std::shared_ptr<WeakValue> Wrap(const T& value) const { return HeldWeakValue<T>::Make(*this, value); }

 protected:
  BasicStrongType(const std::string& name, const std::wstring& description, bool primitive)
      : StrongTypeBase(name), description_(description), primitive_(primitive) {}

  /// Values of other types that this one accepts (for example an int as a double).
  virtual bool ReadOther(const WeakValue&, T&) const { return false; }
  /// The value of an undefined script value; none by default.
  virtual bool FromUndefined(T&) const { return false; }
  virtual void AddDumpItems(DumpData&, const T&) const {}

  void DeleteImpl(void*& data) const override {
    delete static_cast<T*>(data);
    data = nullptr;
  }
  void* DuplicateImpl(void* data) const override { return data ? new T(*static_cast<const T*>(data)) : nullptr; }
  std::wstring GetDescriptionImpl() const override { return description_; }
  std::size_t SizeOfImpl() const override { return sizeof(T); }
  bool IsESPrimitiveImpl() const override { return primitive_; }
  std::wstring DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& value) const override {
    T held{};
    if (!value || !ExtractValue(*value, held))
      throw std::logic_error("could not extract the strong type from the weakvalue");
    DumpData data;
    AddDumpItems(data, held);
    return DumpResult(StrongTypeBase::GetName(), "", data).GetDumpString();
  }
  const InitializeFromUndefinedFunctionInterface* GetInitializeFromUndefinedFunctionInterfaceImpl() const override {
    return &undefinedInterface_;
  }
  const IsNullFunctionInterface* GetIsNullFunctionInterfaceImpl() const override { return &isNullInterface_; }
  const StrongTypeFunctionsInterface* GetStrongTypeFunctionsInterfaceImpl() const override { return &functions_; }
  const StrongTypePropertyManager* GetPropertyManagerPointerImpl() const override { return &properties_; }
  const StrongTypeMethodManager* GetMethodManagerImpl() const override { return &methods_; }
  void RegisterPropertiesWithImpl(const IPropertyRegisterHelper&,
                                  const std::shared_ptr<const WeakValue>&) const override {}
  void GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>&, std::vector<std::string>& names,
                                          std::vector<std::wstring>& descriptions) const override {
    names.clear();
    descriptions.clear();
  }
  StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string&, const void*) const override {
    return StrongTypePropertyBase();
  }
  std::shared_ptr<WeakValue> RunMethodImpl(void*, const std::string& method,
                                           const std::vector<std::shared_ptr<WeakValue>>&) const override {
    throw std::invalid_argument("unknown method \"" + method + "\"");
  }

 private:
  std::wstring description_;
  bool primitive_;
  InitializeFromUndefinedFunctionInterface undefinedInterface_;
  IsNullFunctionInterface isNullInterface_;
  StrongTypeFunctionsInterface functions_;
  StrongTypePropertyManager properties_;
  StrongTypeMethodManager methods_;
};

/// Lists of a standard element type, carried as list values of element values.
template <class E, class ElementType>
class BasicVectorType : public BasicStrongType<std::vector<E>> {
 public:
  std::shared_ptr<WeakValue> Wrap(const std::vector<E>& values) const override {
    WeakValue::List items;
    items.reserve(values.size());
    for (const E& value : values) items.push_back(element_.Wrap(value));
    return WeakValue::CreateList(std::move(items));
  }

 protected:
  BasicVectorType(const ElementType& element, const std::wstring& description)
      : BasicStrongType<std::vector<E>>(WeakValue::GetVectorName() + element.StrongTypeBase::GetName(), description,
                                        false),
        element_(element) {}

  /// A list reads item by item; a single element value reads as a one-item list.
  bool ReadOther(const WeakValue& value, std::vector<E>& out) const override {
    std::vector<E> result;
    if (const WeakValue::List* list = value.GetList()) {
      result.reserve(list->size());
      for (const auto& item : *list) {
        E element{};
        if (!item || !element_.ExtractValue(*item, element)) return false;
        result.push_back(element);
      }
    } else {
      E element{};
      if (!element_.ExtractValue(value, element)) return false;
      result.push_back(element);
    }
    out = std::move(result);
    return true;
  }
  bool FromUndefined(std::vector<E>& out) const override {
    out.clear();
    return true;
  }
  std::string GetDocNameImpl(bool nested) const override {
    return StrongTypeBase::AddNameNesting("Array of " + element_.GetDocName(true), nested);
  }

 private:
  const ElementType& element_;
};

}  // namespace ZOLCommandsNamespace::detail
