/*
 * Builds product structures of a chosen size and shape for the benchmarks to walk. Both builders
 * number the instances from 0 in the order of creation, through NewEntry, and hand the finished
 * structure to the caller.
 */
#include "GeneratedStructures.h"

#include <string>

#include "ZOLVizQex/VizPSEntry.h"

namespace QexBench {

namespace {

using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;

// The entry is not yet part of the tree: the caller has to attach it with AddRoot or AddChild.
VizPSEntry* NewEntry(VizProductStructure& productStructure, std::size_t number, bool part) {
  VizPSEntry* entry = productStructure.CreateEntry();
  entry->SetInstanceName(L"Instance" + std::to_wstring(number));
  entry->SetID(number);
  entry->SetPart(part);
  return entry;
}

}  // namespace

// A full block is 1 + 9 * (1 + 10) = 100 instances. Each loop checks the count, so the last block
// may be cut short: 105 gives a second block of one top, one assembly and three parts. The script
// walk relies on the exact count. Zero gives no roots.
std::unique_ptr<VizProductStructure> MakeForest(std::size_t count) {
  auto productStructure = std::make_unique<VizProductStructure>();
  std::size_t made = 0;
  while (made < count) {
    VizPSEntry* top = NewEntry(*productStructure, made++, false);
    productStructure->AddRoot(top);
    for (int i = 0; i < 9 && made < count; ++i) {
      VizPSEntry* assembly = NewEntry(*productStructure, made++, false);
      top->AddChild(assembly);
      for (int j = 0; j < 10 && made < count; ++j) assembly->AddChild(NewEntry(*productStructure, made++, true));
    }
  }
  return productStructure;
}

// The root is made in any case, so a count of 0 gives one instance, just as 1 does.
std::unique_ptr<VizProductStructure> MakeWideAssembly(std::size_t count) {
  auto productStructure = std::make_unique<VizProductStructure>();
  VizPSEntry* root = NewEntry(*productStructure, 0, false);
  productStructure->AddRoot(root);
  for (std::size_t i = 1; i < count; ++i) root->AddChild(NewEntry(*productStructure, i, true));
  return productStructure;
}

}  // namespace QexBench
