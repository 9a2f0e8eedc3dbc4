#include "ModuleBinding.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "HeapState.h"
#include "ScriptValues.h"
#include "TextEncoding.h"
#include "ValueObjects.h"
#include "ZOLCommands/Color24Type.h"
#include "ZOLCommandsInfra/CommandInvoker.h"

namespace qexhost {

namespace {

// The script name of positional argument `index` when `count` are given: from the argument
// list with that many names, as the call path selects it; a number when there is none.
std::string ArgumentName(const ZOLStrongModule::CommandInfo& command, std::size_t count, std::size_t index) {
  for (const auto& list : command.argLists)
    if (list.names.size() == count) return "argument \"" + list.names[index] + "\"";
  return "argument " + std::to_string(index + 1);
}

// The engine's class of ordinary objects (neither Date, RegExp, Error, boxed primitive,
// arguments nor any other built-in kind).
constexpr int kObjectClass = 1;

int EngineClassOf(duk_context* ctx, duk_idx_t index) {
  int kind = 0;
  engine::Protected(ctx, 0, [index, &kind](duk_context* c) {
    duk_inspect_value(c, index);
    duk_get_prop_string(c, -1, "class");
    kind = duk_get_int(c, -1);
    duk_pop_2(c);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
  return kind;
}

// A proxy has no prototype of its own, like Object.create(null), and hands every operation to
// its target, hidden keys included: a probe written through it does not land in the object.
constexpr const char* kProxyProbeKey =
    "\xFF"
    "qexProbe";

bool IsProxy(duk_context* ctx, duk_idx_t index) {
  auto entries = [](duk_context* c, duk_idx_t at) {
    duk_inspect_value(c, at);
    duk_get_prop_string(c, -1, "enext");
    const duk_int_t count = duk_get_int(c, -1);
    duk_pop_2(c);
    return count;
  };
  bool proxy = true;
  const bool probed = engine::TryProtected(ctx, 0, [index, &entries, &proxy](duk_context* c) {
    const duk_int_t before = entries(c, index);
    duk_push_true(c);
    duk_put_prop_string(c, index, kProxyProbeKey);
    proxy = entries(c, index) == before;
    duk_del_prop_string(c, index, kProxyProbeKey);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
  // An object that takes no new property (non-extensible, or a proxy that refuses it) is no
  // options object either.
  return !probed || proxy;
}

// Options come only from plain objects: an ordinary object whose prototype is Object.prototype
// (an object literal) or null (Object.create(null)).
// The caller has found that the object holds no value.
bool IsPlainObject(duk_context* ctx, duk_idx_t index) {
  if (!duk_is_object(ctx, index) || duk_is_array(ctx, index) || duk_is_function(ctx, index) ||
      duk_is_buffer_data(ctx, index) || EngineClassOf(ctx, index) != kObjectClass)
    return false;
  engine::Reserve(ctx, 2);
  duk_get_prototype(ctx, index);
  const void* prototype = duk_get_heapptr(ctx, -1);
  duk_pop(ctx);
  if (!prototype) return !IsProxy(ctx, index);
  // The intrinsic Object.prototype, whatever a script did to the global Object.
  engine::PushNewObject(ctx);
  duk_get_prototype(ctx, -1);
  const bool literal = duk_get_heapptr(ctx, -1) == prototype;
  duk_pop_2(ctx);
  return literal;
}

// A trailing plain object gives properties by name, unless the argument list of that many
// names ends in a colour, which a plain object {r, g, b} stands for. Everything else (arrays,
// functions, value objects, dates, boxed numbers, proxies, objects that inherit from another
// object) is a value. The caller has found that the object holds no value.
bool IsOptionsObject(const ZOLStrongModule::CommandInfo& command, duk_context* ctx, duk_idx_t index) {
  if (!IsPlainObject(ctx, index)) return false;
  const auto count = static_cast<std::size_t>(index) + 1;
  for (const auto& list : command.argLists) {
    if (list.names.size() != count) continue;
    for (const auto& property : command.properties)
      if (property.name == list.names.back()) return property.typeName != ZOLCommandsNamespace::Color24Type::GetName();
  }
  return true;
}

// The heap stash's array of the module objects.
constexpr const char* kModuleObjectsKey = "qexModuleObjects";

// The highest magic number of a native function.
constexpr int kMaxMagic = 32767;

void ReadOptions(duk_context* ctx, duk_idx_t options, const std::string& command, CommandCall& call) {
  engine::PushOwnKeys(ctx, options);
  const duk_idx_t keys = duk_get_top(ctx) - 1;
  const duk_size_t count = engine::GetLength(ctx, keys);
  for (duk_uarridx_t i = 0; i < count; ++i) {
    engine::GetIndex(ctx, keys, i);
    std::string name = engine::ToText(ctx, -1);
    duk_pop(ctx);
    engine::GetProperty(ctx, options, name);
    const auto where = [&command, &name] {
      std::string text = command;
      text.append(": argument \"").append(name).append("\"");
      return text;
    };
    auto value = FromScript(ctx, -1, ValuePlace(where));
    duk_pop(ctx);
    call.named.emplace_back(std::move(name), std::move(value));
  }
  duk_pop(ctx);
}

// The command of the running function: the function's magic number is its place in the
// heap's command table.
const ZOLStrongModule::CommandInfo& CurrentCommand(duk_context* ctx, const HeapState& state) {
  const auto& commands = state.commands;
  const duk_int_t magic = duk_get_current_magic(ctx);
  if (magic < 0 || static_cast<std::size_t>(magic) >= commands.size())
    throw std::logic_error("command function without its command");
  return *commands[static_cast<std::size_t>(magic)];
}

// A command call whose positional values use the heap's spare room, given back emptied.
class PooledCall {
 public:
  explicit PooledCall(HeapState& state) : state_(state) { call.positional = std::move(state.spareValues); }
  ~PooledCall() {
    call.positional.clear();
    state_.spareValues = std::move(call.positional);
  }
  PooledCall(const PooledCall&) = delete;
  PooledCall& operator=(const PooledCall&) = delete;

  CommandCall call;

 private:
  HeapState& state_;
};

void CallCommand(duk_context* ctx) {
  const duk_idx_t argc = duk_get_top(ctx);
  HeapState& state = HeapStateOf(ctx);
  const ZOLStrongModule::CommandInfo& command = CurrentCommand(ctx, state);

  // The last argument's value object, read once: it is a value, never options, and so is an
  // object that was one.
  std::shared_ptr<WeakValue> lastHeld = argc > 0 ? GetHeldValue(ctx, argc - 1, state.values) : nullptr;
  const bool options =
      argc > 0 && !lastHeld && !IsEmptyValueObject(ctx, argc - 1) && IsOptionsObject(command, ctx, argc - 1);
  const duk_idx_t positional = options ? argc - 1 : argc;
  // Before any value is converted: a call that no form fits costs nothing, however large its values.
  CommandInvoker::RequireArgumentCount(command, static_cast<std::size_t>(positional));
  PooledCall pooled(state);
  CommandCall& call = pooled.call;
  call.positional.reserve(static_cast<std::size_t>(positional));
  for (duk_idx_t i = 0; i < positional; ++i) {
    if (i == argc - 1 && lastHeld) {
      call.positional.push_back(std::move(lastHeld));
      continue;
    }
    const auto where = [&command, positional, i] {
      std::string text = command.scriptName;
      text.append(": ").append(
          ArgumentName(command, static_cast<std::size_t>(positional), static_cast<std::size_t>(i)));
      return text;
    };
    call.positional.push_back(FromScript(ctx, i, ValuePlace(where)));
  }
  if (options) ReadOptions(ctx, positional, command.scriptName, call);

  // A text result is moved out of the command straight into the engine's text.
  std::wstring text;
  const std::shared_ptr<WeakValue> value = CommandInvoker::InvokeReadingText(command, call, text);
  if (value) {
    ReturnScriptValue(ctx, value);
  } else {
    engine::ReturnWideText(ctx, text);
  }
}

}  // namespace

void BindModuleTree(duk_context* ctx, const ZOLStrongModule& root) {
  // Depth first with an explicit stack: each entry is a module and the absolute index of its
  // script object, which stays on the value stack until its children are bound.
  struct Pending {
    const ZOLStrongModule* module;
    duk_idx_t object;
    std::size_t nextChild;
  };
  const duk_idx_t base = duk_get_top(ctx);
  HeapState& state = HeapStateOf(ctx);
  engine::Reserve(ctx, 4);
  // The module objects, kept alive in the heap stash whatever a script does to the tree.
  duk_push_heap_stash(ctx);
  engine::PushNewArray(ctx);
  duk_dup(ctx, -1);
  engine::PutProperty(ctx, -3, kModuleObjectsKey);
  const duk_idx_t kept = duk_get_top(ctx) - 1;
  auto keep = [ctx, &state, kept](const ZOLStrongModule& module) {
    state.moduleObjects[duk_get_heapptr(ctx, -1)] = &module;
    duk_dup(ctx, -1);
    engine::PutIndex(ctx, kept, static_cast<duk_uarridx_t>(state.moduleObjects.size() - 1));
  };
  duk_push_global_object(ctx);
  engine::PushNewObject(ctx);
  keep(root);
  duk_dup(ctx, -1);
  engine::PutProperty(ctx, -3, BytesToEngineText(root.GetShortName()));

  // Each command function finds its command by its magic number, a 16-bit place in the table.
  auto& commands = state.commands;
  auto bindCommands = [ctx, &commands](const ZOLStrongModule& module, duk_idx_t object) {
    for (const auto& command : module.GetCommands()) {
      if (commands.size() > static_cast<std::size_t>(kMaxMagic))
        throw std::logic_error("more commands than the script engine can tell apart");
      engine::PushFunction(ctx, &engine::NativeFunction<&CallCommand>, DUK_VARARGS);
      duk_set_magic(ctx, -1, static_cast<duk_int_t>(commands.size()));
      commands.push_back(&command);
      engine::PushText(ctx, command.scriptName);
      engine::DefineConstant(ctx, -2, "name");
      engine::PutProperty(ctx, object, BytesToEngineText(command.scriptName));
    }
  };

  std::vector<Pending> stack;
  stack.push_back({&root, duk_get_top(ctx) - 1, 0});
  bindCommands(root, stack.back().object);
  while (!stack.empty()) {
    Pending& top = stack.back();
    const auto& children = top.module->GetChildren();
    if (top.nextChild == children.size()) {
      stack.pop_back();
      duk_pop(ctx);
      continue;
    }
    const ZOLStrongModule& child = *children[top.nextChild++];
    engine::PushNewObject(ctx);
    keep(child);
    duk_dup(ctx, -1);
    engine::PutProperty(ctx, top.object, BytesToEngineText(child.GetShortName()));
    stack.push_back({&child, duk_get_top(ctx) - 1, 0});
    bindCommands(child, stack.back().object);
  }
  duk_set_top(ctx, base);
}

}  // namespace qexhost
