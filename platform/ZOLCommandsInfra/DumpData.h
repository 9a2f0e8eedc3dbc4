#pragma once
/// The labelled items of a value's dump, in the order added.
#include <string>
#include <variant>
#include <vector>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

class TARV_PLATFORM_API DumpData {
 public:
  using Value = std::variant<int, double, bool, std::wstring>;
  struct Item {
    std::string key;
    Value value;
  };

  void AddIntItem(const std::string& key, int value);
  void AddDoubleItem(const std::string& key, double value);
  void AddBoolItem(const std::string& key, bool value);
  void AddWStringItem(const std::string& key, const std::wstring& value);

  const std::vector<Item>& GetItems() const { return items_; }
  bool IsEmpty() const { return items_.empty(); }

 private:
  std::vector<Item> items_;
};

/// A dump: the type name, the options it was made with and its items, shown as one line.
class TARV_PLATFORM_API DumpResult {
 public:
  DumpResult(const std::string& typeName, const std::string& options, const DumpData& data);

  const std::string& GetTypeName() const { return typeName_; }
  const std::string& GetOptions() const { return options_; }
  const DumpData& GetData() const { return data_; }

  /// "TypeName {Key = value, ...}"; texts as they are, flags as true/false.
  std::wstring GetDumpString() const;

 private:
  std::string typeName_;
  std::string options_;
  DumpData data_;
};
