#pragma once
/// Depth-first pre-order walk over product-structure entries with an explicit stack, so that
/// the depth of a structure never reaches the call stack.
#include <cstddef>
#include <vector>

#include "ZOLVizQex/VizPSEntry.h"

namespace Tarv::Qex {

/// What the walk does after visiting an entry.
enum class WalkStep {
  Descend,       ///< visit the entry's children before its next sibling
  SkipChildren,  ///< go on with the next sibling
  Stop           ///< end the walk
};

/// Visits every non-null entry reachable from `roots` in pre-order: an entry before its
/// children, its children (in list order) before its next sibling. `visit(entry, depth)` gets
/// the depth counted from 0 for the entries of `roots` and returns a WalkStep.
template <class Visit>
void WalkPreOrder(const std::vector<VizBridgeZolQex::VizPSEntry*>& roots, Visit&& visit) {
  struct Frame {
    const std::vector<VizBridgeZolQex::VizPSEntry*>* list;
    std::size_t next;
  };
  std::vector<Frame> stack;
  stack.push_back(Frame{&roots, 0});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.list->size()) {
      stack.pop_back();
      continue;
    }
    VizBridgeZolQex::VizPSEntry* entry = (*frame.list)[frame.next++];
    if (!entry) continue;
    const WalkStep step = visit(*entry, stack.size() - 1);
    if (step == WalkStep::Stop) return;
    if (step == WalkStep::Descend) {
      const std::vector<VizBridgeZolQex::VizPSEntry*>& children = entry->GetChildren();
      if (!children.empty()) stack.push_back(Frame{&children, 0});  // `frame` is not used past here
    }
  }
}

}  // namespace Tarv::Qex
