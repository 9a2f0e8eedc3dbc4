/*
 * Stores options as name and value pairs in a vector searched from the front, which keeps the
 * order of first setting.
 */
#include "ZOLQex/ZOLQexPolicy.h"

ZOLQexPolicy::ZOLQexPolicy() = default;
ZOLQexPolicy::~ZOLQexPolicy() = default;

void ZOLQexPolicy::SetOption(const std::string& name, const std::wstring& value) {
  for (auto& option : m_options) {
    if (option.first == name) {
      // Replacing in place keeps the option's position and its name unique.
      option.second = value;
      return;
    }
  }
  m_options.emplace_back(name, value);
}

bool ZOLQexPolicy::GetOption(const std::string& name, std::wstring& value) const {
  for (const auto& option : m_options) {
    if (option.first == name) {
      value = option.second;
      return true;
    }
  }
  // The caller's value is left untouched here, so a default put there beforehand survives.
  return false;
}

const std::vector<std::pair<std::string, std::wstring>>& ZOLQexPolicy::GetOptions() const { return m_options; }

std::wstring ZOLQexPolicy::ToString() const {
  std::wstring text;
  for (const auto& option : m_options)
    text += std::wstring(option.first.begin(), option.first.end()) + L" = " + option.second + L"\n";
  return text;
}
