#pragma once
/// The semantic record of a PMI.
#include <map>
#include <string>

namespace ZOLVizCore {

/// What a PMI means: its name, label, ID and attribute pairs.
struct SemanticPMI {
  std::wstring name;
  std::wstring label;
  std::wstring id;
  std::map<std::wstring, std::wstring> attributes;
};

}  // namespace ZOLVizCore
