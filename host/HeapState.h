#pragma once
/// What the host keeps beside one script engine heap, as the heap's user data
/// (duk_create_heap): the values of the value objects, the commands that the module tree's
/// functions call, and the prototypes of the value objects. It must outlive the heap.
#include <unordered_map>
#include <vector>

#include <duktape.h>

#include "ValueObjects.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"
#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace qexhost {

struct HeapState {
  ValueRegistry values;
  /// The commands, at the magic number of their script functions (ModuleBinding).
  std::vector<const ZOLStrongModule::CommandInfo*> commands;
  /// The prototype of the value objects of each type, made on first use and kept alive by the
  /// heap stash, so that its heap pointer stays valid as long as the heap (ValueObjects).
  std::unordered_map<const ZOLCommandsNamespace::StrongTypeBase*, void*> prototypes;
};

/// The state of the heap that `ctx` belongs to; throws std::logic_error for a heap made without.
HeapState& HeapStateOf(duk_context* ctx);

}  // namespace qexhost
