#pragma once
/// The script types of lists of the standard element types. A list value holds one value per
/// item; a single element value reads as a one-item list and the undefined value as an empty one.
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/StandardTypes.h"

namespace ZOLCommandsNamespace {

class TARV_PLATFORM_API VectorOfIntType : public detail::BasicVectorType<int, IntType> {
  ZOL_STANDARD_TYPE_STATICS(VectorOfIntType, std::vector<int>)
};

class TARV_PLATFORM_API VectorOfDoubleType : public detail::BasicVectorType<double, DoubleType> {
  ZOL_STANDARD_TYPE_STATICS(VectorOfDoubleType, std::vector<double>)
};

class TARV_PLATFORM_API VectorOfWStringType : public detail::BasicVectorType<std::wstring, WStringType> {
  ZOL_STANDARD_TYPE_STATICS(VectorOfWStringType, std::vector<std::wstring>)
};

class TARV_PLATFORM_API VectorOfVectorOfDoubleType
    : public detail::BasicVectorType<std::vector<double>, VectorOfDoubleType> {
  ZOL_STANDARD_TYPE_STATICS(VectorOfVectorOfDoubleType, std::vector<std::vector<double>>)
};

TARV_PLATFORM_API const VectorOfIntType& GetInstance(const std::vector<int>&);
TARV_PLATFORM_API const VectorOfDoubleType& GetInstance(const std::vector<double>&);
TARV_PLATFORM_API const VectorOfWStringType& GetInstance(const std::vector<std::wstring>&);
TARV_PLATFORM_API const VectorOfVectorOfDoubleType& GetInstance(const std::vector<std::vector<double>>&);
TARV_PLATFORM_API bool Extract(const WeakValue& value, std::vector<int>& out);
TARV_PLATFORM_API bool Extract(const WeakValue& value, std::vector<double>& out);
TARV_PLATFORM_API bool Extract(const WeakValue& value, std::vector<std::wstring>& out);
TARV_PLATFORM_API bool Extract(const WeakValue& value, std::vector<std::vector<double>>& out);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const std::vector<int>& value);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const std::vector<double>& value);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const std::vector<std::wstring>& value);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const std::vector<std::vector<double>>& value);

}  // namespace ZOLCommandsNamespace
