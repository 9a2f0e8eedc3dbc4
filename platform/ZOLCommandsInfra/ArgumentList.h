#pragma once
/// One positional form of a command: the ordered script names of its arguments.
#include <string>
#include <vector>

#include "PlatformExport.h"

class TARV_PLATFORM_API ArgumentList {
 public:
  ArgumentList();
  ~ArgumentList();
  void AddArgument(const std::string& name);
  const std::vector<std::string>& GetArguments() const { return names_; }

 private:
  std::vector<std::string> names_;
};
