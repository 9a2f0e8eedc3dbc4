/*
 * Holds a script value as an untyped pointer with a type name, and frees or copies owned data
 * through the type registered under that name. Lists are the exception: they are handled here
 * directly, item by item. Whether the destructor frees anything depends on owner_ and
 * heldByDerived_, which the constructors set.
 */
#include "ZOLCommandsInfra/WeakValue.h"

#include "ZOLCommandsInfra/ContractAssert.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"

WeakValue::WeakValue() = default;

WeakValue::WeakValue(void*& data, const std::string& typeName, bool takeOwnership)
    : data_(data), typeName_(typeName), owner_(takeOwnership), list_(typeName == GetVectorName()) {
  // Clears the caller's pointer, so that the data has a single owner.
  if (takeOwnership) data = nullptr;
}

WeakValue::WeakValue(void* data, const ZOLCommandsNamespace::StrongTypeBase& type, HeldByDerived)
    : data_(data), typeName_(type.GetName()), type_(&type), owner_(true), heldByDerived_(true) {}

WeakValue::~WeakValue() {
  // Data held by a derived object is not freed here, even though owner_ is set.
  if (!owner_ || !data_ || heldByDerived_) return;
  if (list_) {
    delete static_cast<List*>(data_);
    return;
  }
  if (const auto* type = ZOLCommandsNamespace::StrongTypeBase::Find(typeName_)) {
    type->Delete(data_);
    return;
  }
  ZOLContractAssertImpl(false, "WeakValue owns data of an unknown type", __FILE__, __LINE__);
}

bool WeakValue::GetData(const std::string& typeName, void*& data) const {
  if (HasNoType() || typeName != typeName_) return false;
  data = data_;
  return true;
}

const WeakValue::List* WeakValue::GetList() const { return list_ ? static_cast<const List*>(data_) : nullptr; }

const ZOLCommandsNamespace::StrongTypeBase* WeakValue::GetType() const {
  if (type_ || HasNoType() || list_) return type_;
  return ZOLCommandsNamespace::StrongTypeBase::Find(typeName_);
}

std::shared_ptr<WeakValue> WeakValue::Clone() const {
  if (HasNoType()) return CreateNullWeakValue();
  if (const List* list = GetList()) {
    List copy;
    copy.reserve(list->size());
    for (const auto& item : *list) copy.push_back(item ? item->Clone() : CreateNullWeakValue());
    return CreateList(std::move(copy));
  }
  void* data = data_;
  // Owned data is duplicated, so that each value frees its own; borrowed data is shared by
  // pointer, and the clone does not own it either.
  if (owner_ && data_) {
    const auto* type = ZOLCommandsNamespace::StrongTypeBase::Find(typeName_);
    data = type ? type->Duplicate(data_) : nullptr;
  }
  return std::make_shared<WeakValue>(data, typeName_, owner_);
}

const std::string& WeakValue::GetVectorName() {
  static const std::string name = "VectorOf";
  return name;
}

std::shared_ptr<WeakValue> WeakValue::CreateNullWeakValue() { return std::make_shared<WeakValue>(); }

std::shared_ptr<WeakValue> WeakValue::CreateList(List items) {
  auto held = std::make_unique<List>(std::move(items));
  void* data = held.get();
  auto value = std::make_shared<WeakValue>(data, GetVectorName(), true);
  // Released only once the value exists: if make_shared throws, held still frees the list.
  static_cast<void>(held.release());  // the value owns the list now
  return value;
}
