#include "ValueObjects.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "HeapState.h"
#include "ScriptValues.h"
#include "TextEncoding.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"

namespace qexhost {

namespace {

// Hidden key: scripts cannot reach it.
constexpr const char* kPropertyNameKey =
    "\xFF"
    "qexPropertyName";
constexpr const char* kPrototypesKey = "qexValuePrototypes";
// Hidden key of an object whose value was dropped with its prototype: the object's own heap
// pointer, so that an object inheriting from it is not taken for it.
constexpr const char* kFormerValueKey =
    "\xFF"
    "qexFormerValue";

using Held = std::shared_ptr<WeakValue>;
using ZOLCommandsNamespace::StrongTypeBase;

const StrongTypeBase& TypeOf(const WeakValue& value) {
  const StrongTypeBase* type = value.GetType();
  if (!type) throw std::logic_error("a value of the unknown type \"" + value.GetTypeName() + "\"");
  return *type;
}

Held ThisValue(duk_context* ctx) {
  engine::Reserve(ctx, 1);
  duk_push_this(ctx);
  Held held = GetHeldValue(ctx, -1);
  duk_pop(ctx);
  if (!held) throw std::invalid_argument("not a QEX value");
  return held;
}

// Acts on its own object only: one that inherited the finalizer, or was given it, holds
// nothing. Called by a script on a live value object, it empties it ("not a QEX value" from
// then on), which frees nothing still in use.
void Finalize(duk_context* ctx) {
  if (duk_is_object(ctx, 0)) HeapStateOf(ctx).values.Remove(duk_get_heapptr(ctx, 0));
}

void ToString(duk_context* ctx) {
  Held held = ThisValue(ctx);
  engine::PushWideText(ctx, TypeOf(*held).DumpUsingWeakValue(held));
}

void ReadProperty(duk_context* ctx) {
  Held held = ThisValue(ctx);
  engine::Reserve(ctx, 1);
  duk_push_current_function(ctx);
  engine::GetProperty(ctx, -1, kPropertyNameKey);
  const std::string name = engine::ToText(ctx, -1);
  duk_pop_2(ctx);
  const auto property = TypeOf(*held).GetStrongTypeProperty(name, held->GetDataPointer());
  std::shared_ptr<WeakValue> out = WeakValue::CreateNullWeakValue();
  if (property.IsValid()) property.GetWeakValue(held->GetDataPointer(), out);
  PushScriptValue(ctx, out);
}

// Makes the prototype of the values of `type` (`value` being one of them): toString, one getter
// per property of the type and the finalizer, which a script cannot replace. The heap stash
// keeps it alive; its heap pointer is returned.
void* MakePrototype(duk_context* ctx, const Held& value, const StrongTypeBase& type) {
  const duk_idx_t base = duk_get_top(ctx);
  engine::Reserve(ctx, 4);
  duk_push_heap_stash(ctx);
  engine::GetProperty(ctx, -1, kPrototypesKey);
  if (!duk_is_object(ctx, -1)) {
    duk_pop(ctx);
    engine::PushNewObject(ctx);
    duk_dup(ctx, -1);
    engine::PutProperty(ctx, -3, kPrototypesKey);
  }
  const duk_idx_t prototypes = duk_get_top(ctx) - 1;

  engine::PushNewObject(ctx);
  const duk_idx_t prototype = duk_get_top(ctx) - 1;
  engine::PushFunction(ctx, &engine::NativeFunction<&ToString>, 0);
  engine::DefineConstant(ctx, prototype, "toString");
  std::vector<std::string> names;
  std::vector<std::wstring> descriptions;
  type.GetPropertyNamesAndDescription(value, names, descriptions);
  for (const std::string& name : names) {
    engine::PushFunction(ctx, &engine::NativeFunction<&ReadProperty>, 0);
    engine::PushText(ctx, name);
    engine::PutProperty(ctx, -2, kPropertyNameKey);
    engine::DefineGetter(ctx, prototype, BytesToEngineText(name).c_str());
  }
  engine::PushFunction(ctx, &engine::NativeFunction<&Finalize>, 1);
  engine::SetFinalizer(ctx, prototype);
  void* pointer = duk_get_heapptr(ctx, prototype);
  engine::PutProperty(ctx, prototypes, type.GetName());
  duk_set_top(ctx, base);
  return pointer;
}

}  // namespace

void PushValueObject(duk_context* ctx, const std::shared_ptr<WeakValue>& value) {
  HeapState& state = HeapStateOf(ctx);
  const StrongTypeBase& type = TypeOf(*value);
  void*& prototype = state.prototypes[&type];
  if (!prototype) prototype = MakePrototype(ctx, value, type);
  engine::PushObjectWithPrototype(ctx, prototype);
  // Registered last: nothing after it can fail, so the finalizer always finds what it frees.
  state.values.Add(duk_get_heapptr(ctx, -1), value, prototype);
}

std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t index) {
  if (!duk_is_object(ctx, index)) return nullptr;
  return GetHeldValue(ctx, index, HeapStateOf(ctx).values);
}

std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t at, ValueRegistry& values) {
  if (!duk_is_object(ctx, at)) return nullptr;
  const duk_idx_t index = duk_normalize_index(ctx, at);
  engine::Reserve(ctx, 1);
  duk_get_prototype(ctx, index);
  const void* prototype = duk_get_heapptr(ctx, -1);
  duk_pop(ctx);
  void* object = duk_get_heapptr(ctx, index);
  bool lost = false;
  std::shared_ptr<WeakValue> held = values.Find(object, prototype, lost);
  if (lost) {
    // The value goes once the object is marked, so that no object loses it unmarked.
    duk_push_pointer(ctx, object);
    engine::PutProperty(ctx, index, kFormerValueKey);
    values.Remove(object);
  }
  return held;
}

bool IsEmptyValueObject(duk_context* ctx, duk_idx_t at) {
  if (!duk_is_object(ctx, at)) return false;
  const duk_idx_t index = duk_normalize_index(ctx, at);
  engine::GetProperty(ctx, index, kFormerValueKey);
  const bool former = duk_get_pointer(ctx, -1) == duk_get_heapptr(ctx, index);
  duk_pop(ctx);
  if (former) return true;
  engine::Reserve(ctx, 1);
  duk_get_prototype(ctx, index);
  const void* prototype = duk_get_heapptr(ctx, -1);
  duk_pop(ctx);
  for (const auto& [type, valuePrototype] : HeapStateOf(ctx).prototypes)
    if (prototype && prototype == valuePrototype) return true;
  return false;
}

void ValueRegistry::Add(const void* object, std::shared_ptr<WeakValue> value, const void* prototype) {
  values_[object] = Entry{std::move(value), prototype};
}

std::shared_ptr<WeakValue> ValueRegistry::Find(const void* object, const void* prototype, bool& lost) const {
  const auto found = values_.find(object);
  lost = found != values_.end() && found->second.prototype != prototype;
  if (found == values_.end() || lost) return nullptr;
  return found->second.value;
}

void ValueRegistry::Remove(const void* object) { values_.erase(object); }

}  // namespace qexhost
