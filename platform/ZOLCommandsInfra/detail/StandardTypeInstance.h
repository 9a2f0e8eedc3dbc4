#pragma once
/// Defines a standard type's singleton and its three free functions. The singletons are never
/// destroyed: values may outlive the static destruction order.
#define ZOL_STANDARD_TYPE_INSTANCE(XType, H)                                          \
  const XType& XType::GetInstance() {                                                 \
    static const XType* instance = new XType();                                       \
    return *instance;                                                                 \
  }                                                                                   \
  const XType& GetInstance(const H&) { return XType::GetInstance(); }                 \
  bool Extract(const WeakValue& value, H& out) { return XType::Extract(value, out); } \
  std::shared_ptr<WeakValue> CreateWeakValue(const H& value) { return XType::CreateWeakValue(value); }
