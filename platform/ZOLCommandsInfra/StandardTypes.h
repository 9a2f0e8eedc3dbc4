#pragma once
/// The framework's standard script types: bool, int and double (primitive for the script
/// engine) and wide strings. Each is a singleton with static Extract and CreateWeakValue.
#include <memory>
#include <string>
#include <utility>

#include "ZOLCommandsInfra/detail/BasicStrongType.h"

namespace ZOLCommandsNamespace {

/// Declares the static face of a standard type over held type H.
#define ZOL_STANDARD_TYPE_STATICS(XType, H)                                                               \
 public:                                                                                                  \
  static const XType& GetInstance();                                                                      \
  static const std::string& GetName() { return GetInstance().StrongTypeBase::GetName(); }                 \
  static bool Extract(const WeakValue& value, H& out) { return GetInstance().ExtractValue(value, out); }  \
  static std::shared_ptr<WeakValue> CreateWeakValue(const H& value) { return GetInstance().Wrap(value); } \
  /** The held value of a value of exactly this type, read in place; null for any other value. */         \
  static const H* FindHeld(const WeakValue& value) { return GetInstance().HeldValue(value); }             \
                                                                                                          \
 private:                                                                                                 \
  XType();

class TARV_PLATFORM_API BoolType : public detail::BasicStrongType<bool> {
  ZOL_STANDARD_TYPE_STATICS(BoolType, bool)
  void AddDumpItems(DumpData& data, const bool& value) const override;
};

class TARV_PLATFORM_API IntType : public detail::BasicStrongType<int> {
  ZOL_STANDARD_TYPE_STATICS(IntType, int)
  void AddDumpItems(DumpData& data, const int& value) const override;
};

/// Reads int values too, so that whole numbers serve where a double is expected.
class TARV_PLATFORM_API DoubleType : public detail::BasicStrongType<double> {
  ZOL_STANDARD_TYPE_STATICS(DoubleType, double)
  bool ReadOther(const WeakValue& value, double& out) const override;
  void AddDumpItems(DumpData& data, const double& value) const override;
};

class TARV_PLATFORM_API WStringType : public detail::BasicStrongType<std::wstring> {
  ZOL_STANDARD_TYPE_STATICS(WStringType, std::wstring)
  void AddDumpItems(DumpData& data, const std::wstring& value) const override;
};

/// Free functions that find a standard type from its held type.
TARV_PLATFORM_API const BoolType& GetInstance(const bool&);
TARV_PLATFORM_API const IntType& GetInstance(const int&);
TARV_PLATFORM_API const DoubleType& GetInstance(const double&);
TARV_PLATFORM_API const WStringType& GetInstance(const std::wstring&);
TARV_PLATFORM_API bool Extract(const WeakValue& value, bool& out);
TARV_PLATFORM_API bool Extract(const WeakValue& value, int& out);
TARV_PLATFORM_API bool Extract(const WeakValue& value, double& out);
TARV_PLATFORM_API bool Extract(const WeakValue& value, std::wstring& out);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const bool& value);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const int& value);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const double& value);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const std::wstring& value);

}  // namespace ZOLCommandsNamespace
