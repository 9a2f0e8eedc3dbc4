// qex_rewrite_document IN OUT: reads the product-structure document IN and writes what the
// document writer makes of it to OUT, so that the schema test checks the writer's output too.
#include <cstdio>
#include <string>

#include "TarvCore/FilePath.h"
#include "TarvCore/WideText.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: qex_rewrite_document IN OUT\n", stderr);
    return 2;
  }
  const std::wstring in = TarvCore::WideFromPath(TarvCore::PathFromUtf8(argv[1]));
  const std::wstring out = TarvCore::WideFromPath(TarvCore::PathFromUtf8(argv[2]));
  std::wstring error;
  const auto ps = VizBridgeZolQex::ReadProductStructureFile(in, error);
  if (!ps || !VizBridgeZolQex::WriteProductStructureFile(*ps, out, error)) {
    std::fprintf(stderr, "qex_rewrite_document: %s\n", TarvCore::ToUtf8(error).c_str());
    return 1;
  }
  return 0;
}
