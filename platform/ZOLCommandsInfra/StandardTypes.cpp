/*
 * Defines the standard types: their constructors hand a script name, a description and a flag,
 * false for text alone, to BasicStrongType, and their AddDumpItems overrides write the held value
 * under the key "value".
 */
#include "ZOLCommandsInfra/StandardTypes.h"

#include "ZOLCommandsInfra/detail/StandardTypeInstance.h"

namespace ZOLCommandsNamespace {

ZOL_STANDARD_TYPE_INSTANCE(BoolType, bool)
ZOL_STANDARD_TYPE_INSTANCE(IntType, int)
ZOL_STANDARD_TYPE_INSTANCE(DoubleType, double)
ZOL_STANDARD_TYPE_INSTANCE(WStringType, std::wstring)

BoolType::BoolType() : BasicStrongType("Bool", L"A boolean.", true) {}
IntType::IntType() : BasicStrongType("Int", L"A 32-bit signed integer.", true) {}
DoubleType::DoubleType() : BasicStrongType("Double", L"A double-precision number.", true) {}
WStringType::WStringType() : BasicStrongType("WString", L"A wide-character text.", false) {}

void BoolType::AddDumpItems(DumpData& data, const bool& value) const { data.AddBoolItem("value", value); }
void IntType::AddDumpItems(DumpData& data, const int& value) const { data.AddIntItem("value", value); }
void DoubleType::AddDumpItems(DumpData& data, const double& value) const { data.AddDoubleItem("value", value); }
void WStringType::AddDumpItems(DumpData& data, const std::wstring& value) const { data.AddWStringItem("value", value); }

// Reads the value as an int and widens it: 3 becomes 3.0, which is exact for every 32-bit int. If
// that read fails, out keeps what it had.
bool DoubleType::ReadOther(const WeakValue& value, double& out) const {
  int whole = 0;
  if (!IntType::GetInstance().Read(value, whole)) return false;
  out = whole;
  return true;
}

}  // namespace ZOLCommandsNamespace
