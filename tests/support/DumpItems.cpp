#include "support/DumpItems.h"

#include <gtest/gtest.h>

#include <sstream>

namespace support {

DumpItems ItemsOf(const DumpData& data) {
  DumpItems items;
  for (const auto& item : data.GetItems()) items.emplace_back(item.key, item.value);
  return items;
}

std::string Describe(const DumpItems& items) {
  std::ostringstream text;
  for (const auto& [key, value] : items) {
    text << "  " << key << " = ";
    if (const int* i = std::get_if<int>(&value)) text << "int " << *i;
    if (const double* d = std::get_if<double>(&value)) text << "double " << *d;
    if (const bool* b = std::get_if<bool>(&value)) text << "bool " << (*b ? "true" : "false");
    if (const std::wstring* w = std::get_if<std::wstring>(&value)) {
      text << "text \"";
      for (wchar_t c : *w) text << (c < 128 ? static_cast<char>(c) : '?');
      text << "\"";
    }
    text << "\n";
  }
  return text.str();
}

void ExpectItems(const DumpData& actual, const DumpItems& expected) {
  const DumpItems items = ItemsOf(actual);
  EXPECT_TRUE(items == expected) << "actual:\n" << Describe(items) << "expected:\n" << Describe(expected);
}

}  // namespace support
