// The part round trip: every container key of a document that the reader reads, saved as a part,
// reads back as one part instance with that key's containers as they were and no others. The
// one refusal that a key may meet is that its reference is an assembly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "TarvCore/WideText.h"
#include "TarvQex/PartWriter.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace {

using VizBridgeZolQex::VizProductStructure;
namespace detail = VizBridgeZolQex::detail;

[[noreturn]] void Fail(int key, const char* what, const std::string& text) {
  std::fprintf(stderr, "key %d: %s\n%s\n", key, what, text.c_str());
  __builtin_trap();
}

// The container under the key as the writer writes it; empty when the map lacks the key.
template <class Map, class ToJson>
std::string ContainerText(const Map& map, int key, ToJson toJson) {
  const auto found = map.find(key);
  return found == map.end() ? std::string() : toJson(key, found->second).dump();
}

// The key's containers of the three kinds, in one text to compare.
std::string ContainersOf(const VizProductStructure& ps, int key) {
  return ContainerText(ps.GetAllVizContainers(), key, detail::VizContainerToJson) + "\n" +
         ContainerText(ps.GetAllVizPMIContainers(), key, detail::PMIContainerToJson) + "\n" +
         ContainerText(ps.GetAllVizPartContainers(), key, detail::PartContainerToJson);
}

std::size_t ContainerCount(const VizProductStructure& ps) {
  return ps.GetAllVizContainers().size() + ps.GetAllVizPMIContainers().size() + ps.GetAllVizPartContainers().size();
}

std::size_t ContainerCount(const VizProductStructure& ps, int key) {
  return ps.GetAllVizContainers().count(key) + ps.GetAllVizPMIContainers().count(key) +
         ps.GetAllVizPartContainers().count(key);
}

std::set<int> Keys(const VizProductStructure& ps) {
  std::set<int> keys;
  for (const auto& item : ps.GetAllVizContainers()) keys.insert(item.first);
  for (const auto& item : ps.GetAllVizPMIContainers()) keys.insert(item.first);
  for (const auto& item : ps.GetAllVizPartContainers()) keys.insert(item.first);
  return keys;
}

void CheckPart(const VizProductStructure& ps, const VizBridgeZolQex::VizModelerServices& services, int key) {
  std::string text;
  std::wstring error;
  if (!Tarv::Qex::PartDocumentText(key, ps, services, nullptr, text, error)) {
    if (error.rfind(L"Reference " + std::to_wstring(key) + L" is an assembly: ", 0) != 0)
      Fail(key, "refused", TarvCore::ToUtf8(error));
    return;
  }
  const auto part = VizBridgeZolQex::ReadProductStructureText(text, L"part.qexps", error);
  if (!part) Fail(key, "the part does not read back", TarvCore::ToUtf8(error) + "\n" + text);
  if (ContainersOf(*part, key) != ContainersOf(ps, key))
    Fail(key, "the containers read back differ", ContainersOf(ps, key) + "\n----\n" + ContainersOf(*part, key));
  if (ContainerCount(*part) != ContainerCount(ps, key)) Fail(key, "the part holds other containers", text);
  const auto& roots = part->GetChildren();
  if (roots.size() != 1 || roots[0] == nullptr || !roots[0]->GetChildren().empty() || !roots[0]->IsPart())
    Fail(key, "the part is not one part instance", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::wstring error;
  const auto ps = VizBridgeZolQex::ReadProductStructureText(text, L"fuzz.qexps", error);
  if (!ps) return 0;
  const VizBridgeZolQex::VizModelerServices services;
  for (int key : Keys(*ps)) CheckPart(*ps, services, key);
  return 0;
}
