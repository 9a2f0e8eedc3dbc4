#pragma once
/// The walk that the visualization listings share: the containers of one map in ascending key
/// order, and of each container the elements of some of its lists, each as a holder that pairs
/// the element (null included) with the container it was listed from.
#include <cstddef>
#include <map>
#include <vector>

#include "types/StructureShare.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

/// The lists that a listing takes from each container, in order: the container's list getters.
template <auto... Lists>
struct ElementLists {};

/// Which containers a listing takes.
struct ContainerSelection {
  int referenceId;      ///< negative: every container; else those whose GetRefID is this
  bool firstMatchOnly;  ///< with a reference ID: stop after the first container that has it
};

/// Appends a holder for every element of the lists of every selected non-null container; each
/// holder carries `share`, the share of the containers' product structure.
template <class Container, auto... Lists>
void AppendContainerElements(const std::map<int, Container*>& containers, ContainerSelection selection,
                             ElementLists<Lists...>, const StructureShare& share, std::vector<VizElementHolder>& out) {
  const bool byReference = selection.referenceId >= 0;
  // Visits the selected containers in order.
  auto walk = [&](auto&& visit) {
    for (const auto& keyed : containers) {
      Container* container = keyed.second;
      if (!container) continue;
      if (byReference && container->GetRefID() != selection.referenceId) continue;
      visit(container);
      if (byReference && selection.firstMatchOnly) return;
    }
  };
  // The holders counted first, so that the result grows once.
  std::size_t count = 0;
  walk([&](Container* container) { count += ((container->*Lists)().size() + ...); });
  out.reserve(out.size() + count);
  walk([&](Container* container) {
    auto append = [&](const auto& elements) {
      for (auto* element : elements) out.emplace_back(element, container, share);
    };
    (append((container->*Lists)()), ...);
  });
}

}  // namespace Tarv::Qex
