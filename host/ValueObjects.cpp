#include "ValueObjects.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "ScriptValues.h"
#include "TextEncoding.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"

namespace qexhost {

namespace {

// Hidden key: scripts cannot reach it.
constexpr const char* kPropertyNameKey = "\xFF" "qexPropertyName";
constexpr const char* kPrototypesKey = "qexValuePrototypes";

using Held = std::shared_ptr<WeakValue>;

ValueRegistry& RegistryOf(duk_context* ctx) {
  duk_memory_functions functions{};
  duk_get_memory_functions(ctx, &functions);
  if (!functions.udata) throw std::logic_error("a script engine heap without value registry");
  return *static_cast<ValueRegistry*>(functions.udata);
}

const ZOLCommandsNamespace::StrongTypeBase& TypeOf(const WeakValue& value) {
  const auto* type = ZOLCommandsNamespace::StrongTypeBase::Find(value.GetTypeName());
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
  if (duk_is_object(ctx, 0)) RegistryOf(ctx).Remove(duk_get_heapptr(ctx, 0));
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

// Pushes the prototype of the values of `value`'s type, made on first use: toString and one
// getter per property of the type.
void PushPrototype(duk_context* ctx, const Held& value) {
  const auto& type = TypeOf(*value);
  engine::Reserve(ctx, 4);
  duk_push_heap_stash(ctx);
  engine::GetProperty(ctx, -1, kPrototypesKey);
  if (!duk_is_object(ctx, -1)) {
    duk_pop(ctx);
    engine::PushNewObject(ctx);
    duk_dup(ctx, -1);
    engine::PutProperty(ctx, -3, kPrototypesKey);
  }
  engine::GetProperty(ctx, -1, type.GetName().c_str());
  if (duk_is_object(ctx, -1)) {
    duk_remove(ctx, -2);
    duk_remove(ctx, -2);
    return;
  }
  duk_pop(ctx);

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
  duk_dup(ctx, prototype);
  engine::PutProperty(ctx, -3, type.GetName().c_str());
  duk_remove(ctx, -2);
  duk_remove(ctx, -2);
}

}  // namespace

void PushValueObject(duk_context* ctx, const std::shared_ptr<WeakValue>& value) {
  PushPrototype(ctx, value);
  engine::PushNewObject(ctx);
  duk_insert(ctx, -2);
  const duk_idx_t object = duk_get_top(ctx) - 2;
  engine::SetPrototype(ctx, object);
  engine::PushFunction(ctx, &engine::NativeFunction<&Finalize>, 1);
  engine::SetFinalizer(ctx, object);
  // Registered last: nothing after it can fail, so the finalizer always finds what it frees.
  RegistryOf(ctx).Add(duk_get_heapptr(ctx, object), value);
}

std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t index) {
  if (!duk_is_object(ctx, index)) return nullptr;
  return RegistryOf(ctx).Find(duk_get_heapptr(ctx, index));
}

void ValueRegistry::Add(const void* object, std::shared_ptr<WeakValue> value) { values_[object] = std::move(value); }

std::shared_ptr<WeakValue> ValueRegistry::Find(const void* object) const {
  const auto found = values_.find(object);
  return found == values_.end() ? nullptr : found->second;
}

void ValueRegistry::Remove(const void* object) { values_.erase(object); }

}  // namespace qexhost
