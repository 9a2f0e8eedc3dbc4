#pragma once
/// The first level of the template layer that the module's value types share: a strong type
/// over a held type T, with its reading, wrapping, copying, freeing and dumping of values.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/ContractAssert.h"
#include "ZOLCommandsInfra/ConversionStrategy.h"
#include "ZOLCommandsInfra/DumpData.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"
#include "ZOLCommandsInfra/StrongTypeMethod.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/Export.h"

namespace ZOLCommandsNamespace {

// The location under which the host's contract reports of this level are filed.
inline constexpr const char* kStrongTypeContractFile = "StrongType_ZOL";

/// Exported because the module's exported value types derive from it.
template <class T>
class QEX_EXPORT StrongType : public StrongTypeBase {
 public:
  using HeldType = T;
  using NonPrimitiveElementFunction = T* (*)(std::vector<T>*, int);
  using PrimitiveElementFunction = T (*)(std::vector<T>*, int);

  explicit StrongType(const std::string& name) : StrongTypeBase(name) {}

  ~StrongType() override {
    for (auto& strategy : conversionStrategies_) {
      delete strategy;
      strategy = nullptr;
    }
  }

  /// Reads `value` into `out`: the undefined value gives the type's undefined value, then the
  /// exact read, then each conversion strategy. False when none applies.
  bool Extract(const WeakValue& value, T& out) const { return ExtractBase(value, out); }

  bool GetBase(const WeakValue& value, T& out) const { return GetImpl(value, out); }
  /// The held value of a value that Extract reads without a conversion, in place; null for any
  /// other value. Extract tries it first, so the two always agree.
  const T* FindHeldBase(const WeakValue& value) const { return FindHeldImpl(value); }
  std::shared_ptr<WeakValue> CreateWeakValueBase(const T& value) const { return CreateWeakValueImpl(value); }
  /// The value that CreateWeakValueBase makes, from `value` moved.
  std::shared_ptr<WeakValue> CreateWeakValueMoved(T&& value) const {
    return CreateWeakValueMovedImpl(std::move(value));
  }
  bool GetFromUndefinedBase(T& out) const { return GetFromUndefinedImpl(out); }
  DumpData GetDumpData(const T& value) const { return GetDumpDataImpl(value); }
  bool IsNull(const T& value) const { return IsNullImpl(value); }
  void DestructObject(T* value) const { DestructObjectImpl(value); }

  DumpResult Dump(const T& value, const std::string& options) const {
    return DumpResult(GetName(), options, GetDumpData(value));
  }

  NonPrimitiveElementFunction GetGetNonPrimitiveElementFromSTDVectorFunction() const { return nonPrimitiveElement_; }
  PrimitiveElementFunction GetGetPrimitiveElementFromSTDVectorFunction() const { return primitiveElement_; }

 protected:
  void SetGetNonPrimitiveElementFromSTDVectorFunction(NonPrimitiveElementFunction function) {
    nonPrimitiveElement_ = function;
  }
  void SetGetPrimitiveElementFromSTDVectorFunction(PrimitiveElementFunction function) { primitiveElement_ = function; }

  void DeleteImpl(void*& data) const override {
    if (data) {
      delete static_cast<T*>(data);
      data = nullptr;
      return;
    }
    if (ZOLContractChecksOn)
      ZOLContractAssertImpl(false, "Unexpected code path while deleting WeakValue.", kStrongTypeContractFile, 324);
  }

  void* DuplicateImpl(void* data) const override {
    if (data) return new T(*static_cast<const T*>(data));
    if (ZOLContractChecksOn)
      ZOLContractAssertImpl(false, "Unexpected code path while deleting WeakValue.", kStrongTypeContractFile, 339);
    return nullptr;
  }

  std::wstring DumpUsingWeakValueImpl(std::shared_ptr<WeakValue>& value) const override {
    T held{};
    if (!value || !Extract(*value, held))
      throw std::logic_error("could not extract the strong type from the weakvalue");
    return Dump(held, "").GetDumpString();
  }

  std::shared_ptr<WeakValue> RunMethodImpl(void* data, const std::string& method,
                                           const std::vector<std::shared_ptr<WeakValue>>&) const override {
    const StrongTypeMethod& found = GetMethodManagerImpl()->Get(method);
    WeakValue value(data, GetName(), false);
    T held{};
    if (!Extract(value, held))
      throw std::logic_error("Error in RunMethodImpl: could not extract required type from data");
    reinterpret_cast<void (*)(const T&)>(found.GetFunction())(held);
    return WeakValue::CreateNullWeakValue();
  }

  /// An owning value of this type around a heap copy of `value`.
  virtual std::shared_ptr<WeakValue> CreateWeakValueImpl(const T& value) const { return Own(new T(value)); }
  virtual std::shared_ptr<WeakValue> CreateWeakValueMovedImpl(T&& value) const { return Own(new T(std::move(value))); }

  /// The value that owns `copy`: the value's constructor clears the pointer when it takes the
  /// data over; a copy that it did not take is freed here.
  std::shared_ptr<WeakValue> Own(T* copy) const {
    void* data = copy;
    std::shared_ptr<WeakValue> wrapped;
    try {
      wrapped = std::make_shared<WeakValue>(data, this->GetRootName(), true);
    } catch (...) {
      delete copy;
      throw;
    }
    if (data) delete copy;
    return wrapped;
  }

  virtual bool GetImpl(const WeakValue& value, T& out) const {
    void* data = nullptr;
    if (!value.GetData(GetName(), data)) return false;
    if (ZOLContractChecksOn) ZOLContractAssertImpl(data != nullptr, nullptr, kStrongTypeContractFile, 210);
    if (!data) return false;
    out = *static_cast<const T*>(data);
    return true;
  }

  /// A value of exactly this type holding data; a type whose values hold something else than
  /// a T returns null.
  virtual const T* FindHeldImpl(const WeakValue& value) const {
    void* data = nullptr;
    if (!value.GetData(GetName(), data)) return nullptr;
    return static_cast<const T*>(data);
  }

  virtual bool GetFromUndefinedImpl(T& out) const = 0;
  virtual bool IsNullImpl(const T&) const { return false; }
  virtual DumpData GetDumpDataImpl(const T&) const { return DumpData(); }
  virtual void DestructObjectImpl(T* value) const { delete value; }

 private:
  bool ExtractBase(const WeakValue& value, T& out) const {
    if (value.HasNoType()) return GetFromUndefinedBase(out);
    if (const T* held = FindHeldBase(value)) {
      out = *held;
      return true;
    }
    if (GetBase(value, out)) return true;
    for (const ConversionStrategy<T>* strategy : GetConversionStrategies())
      if (strategy && strategy->Convert(value, out)) return true;
    return false;
  }

  const std::vector<const ConversionStrategy<T>*>& GetConversionStrategies() const { return conversionStrategies_; }

  NonPrimitiveElementFunction nonPrimitiveElement_ = nullptr;
  PrimitiveElementFunction primitiveElement_ = nullptr;
  std::vector<const ConversionStrategy<T>*> conversionStrategies_;
};

}  // namespace ZOLCommandsNamespace
