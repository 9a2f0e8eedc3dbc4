// The document reader on any bytes: it reads a structure or says why not, within bounded
// memory, and what it reads can be walked, shown and destroyed. Its streaming reader reads
// nothing that the tree reader refuses, and what it reads is what the tree reader reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ZOLVizQex/DocumentStream.h"
#include "ZOLVizQex/DocumentTreeReader.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::wstring treeError;
    const auto streamed = VizBridgeZolQex::detail::StreamProductStructure(text, L"fuzz.qexps");
    const auto tree = VizBridgeZolQex::detail::ReadProductStructureTree(text, L"fuzz.qexps", treeError);
    if (streamed && (!tree || VizBridgeZolQex::WriteProductStructureText(*streamed) !=
                                  VizBridgeZolQex::WriteProductStructureText(*tree)))
      __builtin_trap();
  }
  std::wstring error;
  auto ps = VizBridgeZolQex::ReadProductStructureText(text, L"fuzz.qexps", error);
  if (!ps) {
    // A refusal names the source first; the pointer that says where stays short, however deep
    // or long the fault's place.
    const std::wstring prefix = L"fuzz.qexps: ";
    if (error.rfind(prefix, 0) != 0) __builtin_trap();
    if (error.compare(prefix.size(), 1, L"/") == 0) {
      const std::size_t end = error.find(L": ", prefix.size());
      if (end == std::wstring::npos || end - prefix.size() > 420) __builtin_trap();
    }
    return 0;
  }
  static_cast<void>(ps->ToString());
  return 0;
}
