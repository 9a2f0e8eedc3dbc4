#pragma once
/// What the host keeps beside one script engine heap, as the heap's user data
/// (duk_create_heap): the values of the value objects, the commands that the module tree's
/// functions call, the prototypes of the value objects, the module objects and the scripts'
/// sources. It must outlive the heap.
#include <memory>
#include <string>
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
  /// The room of a command call's positional values, handed from one call to the next so
  /// that a call takes none from the heap (a call made while another converts its values
  /// finds it taken and makes its own).
  std::vector<std::shared_ptr<const WeakValue>> spareValues;
  /// The module of each module object, by the object's heap pointer; the heap stash keeps the
  /// objects alive, so that no other object is made in their place (ModuleBinding).
  std::unordered_map<const void*, const ZOLStrongModule*> moduleObjects;
  /// The source of each script run, by its file name, both engine text (ScriptRuntime).
  std::unordered_map<std::string, std::string> sources;
};

/// The state of the heap that `ctx` belongs to; throws std::logic_error for a heap made without.
HeapState& HeapStateOf(duk_context* ctx);

}  // namespace qexhost
