/*
 * Builds a JSON part document for one reference key and hands the text to the file writer. The key
 * is looked up in the three container maps and, separately, in the instance tree, since either
 * source alone is enough to save. The first matching instance supplies the names, ID and colour,
 * while the containers supply the content. Everything that can be refused about the reference is
 * checked before the document is begun, and the file is touched only once the text is complete.
 */
#include "TarvQex/PartWriter.h"

#include <algorithm>
#include <cstdint>

#include "TarvQex/PartWriterFile.h"
#include "ZOLQex/ZOLQexPolicy.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {

using VizBridgeZolQex::VizPSEntry;
using VizBridgeZolQex::detail::OrderedJson;
using VizBridgeZolQex::detail::Utf8Of;

// Compares the container stored under the key with the one the entry points to. The null test
// comes first so that a null stored in a map does not match an entry that simply has no container.
bool UsesKey(const VizBridgeZolQex::VizProductStructure& ps, const VizPSEntry& entry, int key) {
  const auto is = [key](const auto& map, const void* container) {
    const auto found = map.find(key);
    return container != nullptr && found != map.end() && found->second == container;
  };
  return is(ps.GetAllVizContainers(), entry.GetVizContainer()) ||
         is(ps.GetAllVizPMIContainers(), entry.GetVizPMIContainer()) ||
         is(ps.GetAllVizPartContainers(), entry.GetVizPartContainer());
}

/// The first instance, in depth-first order, that shows the reference: one of its containers is
/// stored under the key, or (without containers) its ID's low 32 bits equal it.
const VizPSEntry* FirstInstanceOf(const VizBridgeZolQex::VizProductStructure& ps, int key) {
  // Holds the first match by ID while the search goes on, because a later instance that uses a
  // container under the key takes precedence.
  const VizPSEntry* byId = nullptr;
  // An explicit stack replaces recursion. Children are pushed in reverse, so the first is popped
  // first: for roots A and B, where A has child A1, the visit order is A, A1, B.
  std::vector<const VizPSEntry*> stack(ps.GetChildren().rbegin(), ps.GetChildren().rend());
  while (!stack.empty()) {
    const VizPSEntry* entry = stack.back();
    stack.pop_back();
    if (entry == nullptr) continue;
    if (UsesKey(ps, *entry, key)) return entry;
    // Only the low 32 bits of the ID are compared: ID 0x100000005 matches key 5.
    if (byId == nullptr && static_cast<int>(static_cast<std::uint32_t>(entry->GetID())) == key) byId = entry;
    stack.insert(stack.end(), entry->GetChildren().rbegin(), entry->GetChildren().rend());
  }
  return byId;
}

// Returns a pointer to the stored value, so callers can tell a missing key (null result) from a
// key that stores a null container. The pointer refers into the map and needs it to stay
// unchanged.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Null children do not count, so an instance whose child list holds only nulls still passes as a
// part.
bool HasSubInstances(const VizPSEntry& entry) {
  const auto& children = entry.GetChildren();
  return std::any_of(children.begin(), children.end(), [](const VizPSEntry* child) { return child != nullptr; });
}

}  // namespace

bool PartDocumentText(int refId, const VizBridgeZolQex::VizProductStructure& ps,
                      const VizBridgeZolQex::VizModelerServices& services, const ZOLQexPolicy* policy,
                      std::string& text, std::wstring& error) {
  const auto* viz = Find(ps.GetAllVizContainers(), refId);
  const auto* pmi = Find(ps.GetAllVizPMIContainers(), refId);
  const auto* part = Find(ps.GetAllVizPartContainers(), refId);
  const VizPSEntry* instance = FirstInstanceOf(ps, refId);
  // One hit is enough to go on: a container without an instance, or an instance without
  // containers, can still be saved.
  if (viz == nullptr && pmi == nullptr && part == nullptr && instance == nullptr) {
    error = L"Reference " + std::to_wstring(refId) + L" is not in the product structure.";
    return false;
  }
  // A part holds no sub-instances: writing an assembly as one would lose them.
  if (instance != nullptr && HasSubInstances(*instance)) {
    error = L"Reference " + std::to_wstring(refId) + L" is an assembly: its instance \"" + instance->GetInstanceName() +
            L"\" has sub-instances, and only a part can be saved as a part.";
    return false;
  }

  const std::wstring name = instance != nullptr ? instance->GetReferenceName() : L"Reference " + std::to_wstring(refId);
  // The product structure's own units are the starting value; only a given policy is asked for
  // others.
  std::wstring units = ps.GetUnits();
  if (policy != nullptr) policy->GetOption("Export.Units.Orlo", units);

  OrderedJson document = OrderedJson::object();
  document["format"] = VizBridgeZolQex::detail::kFormatName;
  document["formatVersion"] = VizBridgeZolQex::detail::kFormatVersion;
  document["properties"] = {{"productName", Utf8Of(name)},
                            {"formatType", "QEX part"},
                            {"sourceSystem", Utf8Of(ps.GetProductName())},
                            {"units", Utf8Of(units)}};
  OrderedJson reference = OrderedJson::object();
  // Going through uint32 keeps a negative key from being sign-extended: -1 becomes 4294967295, not
  // a 64-bit value with all bits set. Its low 32 bits still match the key in FirstInstanceOf.
  const std::uint64_t id = instance != nullptr ? instance->GetID() : static_cast<std::uint32_t>(refId);
  reference["id"] = id;
  reference["name"] = Utf8Of(name);
  reference["part"] = true;
  OrderedJson containers = OrderedJson::object();
  // Each kind of container is entered twice under the same key, once as the reference's link and
  // once as the content, so the two must be added together.
  if (viz != nullptr) {
    reference["visualization"] = refId;
    containers["visualization"] = OrderedJson::array({VizBridgeZolQex::detail::VizContainerToJson(refId, *viz)});
  }
  if (pmi != nullptr) {
    reference["pmi"] = refId;
    containers["pmi"] = OrderedJson::array({VizBridgeZolQex::detail::PMIContainerToJson(refId, *pmi)});
  }
  if (part != nullptr) {
    reference["partData"] = refId;
    // The B-rep numbers come from the modeler, which holds the part's exact geometry.
    VizBridgeZolQex::VizPartContainer copy((*part) != nullptr ? (*part)->GetRefID() : refId);
    VizBridgeZolQex::BRepCounts counts;
    // The counts go into the local copy, which leaves the product structure unchanged. If the
    // modeler gives no answer, the copy is written without them.
    if (services.GetPartBREPStatistics(*part, &counts.bodies, &counts.faces, &counts.edges, &counts.vertices))
      copy.SetBRepCounts(counts);
    // A null stored under the key is passed on as null; the copy made above is then not used.
    containers["part"] =
        OrderedJson::array({VizBridgeZolQex::detail::PartContainerToJson(refId, *part != nullptr ? &copy : nullptr)});
  }
  document["references"] = OrderedJson::array({reference});
  document["containers"] = containers;
  OrderedJson root = OrderedJson::object();
  root["name"] = Utf8Of(instance != nullptr ? instance->GetInstanceName() : name);
  root["id"] = id;
  if (instance != nullptr && instance->HasColor()) {
    const ZOLVizCore::RGBAColor color = instance->GetColor();
    root["color"] = {color.r, color.g, color.b};
  }
  // Alpha is tested apart from colour, so an instance can have either one without the other.
  if (instance != nullptr && instance->HasAlpha()) root["alpha"] = instance->GetColor().a;
  document["instances"] = OrderedJson::array({root});

  // `text` is assigned only here, so the failure returns above leave the caller's string
  // untouched.
  text = VizBridgeZolQex::detail::LayoutDocument(document);
  return true;
}

bool WriteReferenceAsPart(int refId, const VizBridgeZolQex::VizProductStructure& ps,
                          const VizBridgeZolQex::VizModelerServices& services, const ZOLQexPolicy* policy,
                          const std::wstring& path, std::wstring& error, std::vector<std::wstring>& written) {
  std::string text;
  // Short-circuiting keeps the file writer from running when no document could be built; whichever
  // step fails has set `error`.
  if (!PartDocumentText(refId, ps, services, policy, text, error) || !WriteFileWhole(path, text, error)) return false;
  written.push_back(path);
  return true;
}

}  // namespace Tarv::Qex
