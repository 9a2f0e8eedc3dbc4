#include "ZOLCommandsInfra/DumpData.h"

#include <cwchar>

void DumpData::AddIntItem(const std::string& key, int value) { items_.push_back({key, value}); }
void DumpData::AddDoubleItem(const std::string& key, double value) { items_.push_back({key, value}); }
void DumpData::AddBoolItem(const std::string& key, bool value) { items_.push_back({key, value}); }
void DumpData::AddWStringItem(const std::string& key, const std::wstring& value) { items_.push_back({key, value}); }

DumpResult::DumpResult(const std::string& typeName, const std::string& options, const DumpData& data)
    : typeName_(typeName), options_(options), data_(data) {}

namespace {
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::wstring ToText(const DumpData::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_wstring(*i);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? L"true" : L"false";
  if (const double* d = std::get_if<double>(&value)) {
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%g", *d);
    return buffer;
  }
  return std::get<std::wstring>(value);
}
}  // namespace

std::wstring DumpResult::GetDumpString() const {
  std::wstring text = Widen(typeName_) + L" {";
  bool first = true;
  for (const auto& item : data_.GetItems()) {
    if (!first) text += L", ";
    first = false;
    text += Widen(item.key) + L" = " + ToText(item.value);
  }
  return text + L"}";
}
