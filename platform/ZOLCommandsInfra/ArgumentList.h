#pragma once
/// One positional form of a command: the ordered script names of its arguments.
#include <cstddef>
#include <string>
#include <vector>

#include "PlatformExport.h"

class TARV_PLATFORM_API ArgumentList {
 public:
  ArgumentList();
  ~ArgumentList();
  ArgumentList(const ArgumentList&);
  ArgumentList(ArgumentList&&) noexcept;
  ArgumentList& operator=(const ArgumentList&);
  ArgumentList& operator=(ArgumentList&&) noexcept;

  /// Makes room for `count` names in all.
  void Reserve(std::size_t count);
  void AddArgument(const std::string& name);
  void AddArgument(std::string&& name);
  const std::vector<std::string>& GetArguments() const { return names_; }
  /// Hands the names over; the list is empty afterwards.
  std::vector<std::string> TakeArguments();

 private:
  std::vector<std::string> names_;
};
