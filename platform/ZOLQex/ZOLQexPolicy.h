#pragma once
/// A snapshot of the data-exchange options that governs one export or save.
#include <string>
#include <utility>
#include <vector>

#include "PlatformExport.h"

/// Option names with their values as text, in the order they were set.
class TARV_PLATFORM_API ZOLQexPolicy {
 public:
  ZOLQexPolicy();
  virtual ~ZOLQexPolicy();

  /// Sets or replaces an option ("Export.Units.Orlo" = "Millimeter").
  void SetOption(const std::string& name, const std::wstring& value);
  /// False when the option is not in the policy.
  bool GetOption(const std::string& name, std::wstring& value) const;
  const std::vector<std::pair<std::string, std::wstring>>& GetOptions() const;
  /// One "name = value" line per option.
  std::wstring ToString() const;

 private:
  std::vector<std::pair<std::string, std::wstring>> m_options;
};
