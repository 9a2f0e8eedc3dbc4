#pragma once
/// The walk that the visualization listings share: the containers of one map in ascending key
/// order, and of each container the elements of some of its lists, each as a holder that pairs
/// the element (null included) with the container it was listed from.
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
  for (const auto& keyed : containers) {
    Container* container = keyed.second;
    if (!container) continue;
    if (byReference && container->GetRefID() != selection.referenceId) continue;
    auto append = [&](const auto& elements) {
      for (auto* element : elements) out.emplace_back(element, container, share);
    };
    (append((container->*Lists)()), ...);
    if (byReference && selection.firstMatchOnly) return;
  }
}

}  // namespace Tarv::Qex
