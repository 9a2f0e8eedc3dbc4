// The write-read round trip: what the writer writes of any structure that the reader read
// reads back, and writing that again gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::wstring error;
  auto ps = VizBridgeZolQex::ReadProductStructureText(text, L"fuzz.qexps", error);
  if (!ps) return 0;
  const std::string first = VizBridgeZolQex::WriteProductStructureText(*ps);
  auto again = VizBridgeZolQex::ReadProductStructureText(first, L"fuzz.qexps", error);
  if (!again) {
    std::fprintf(stderr, "written text does not read back: %ls\n%s\n", error.c_str(), first.c_str());
    __builtin_trap();
  }
  const std::string second = VizBridgeZolQex::WriteProductStructureText(*again);
  if (second != first) {
    std::fprintf(stderr, "second write differs:\n%s\n----\n%s\n", first.c_str(), second.c_str());
    __builtin_trap();
  }
  if (again->ToString() != ps->ToString()) {
    std::fprintf(stderr, "read back to another structure\n");
    __builtin_trap();
  }
  return 0;
}
