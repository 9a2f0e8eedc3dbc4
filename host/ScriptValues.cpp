#include "ScriptValues.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "TextEncoding.h"
#include "ValueObjects.h"
#include "ZOLCommands/Color24Type.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"

namespace qexhost {

namespace {

using ZOLCommandsNamespace::BoolType;
using ZOLCommandsNamespace::Color24;
using ZOLCommandsNamespace::Color24Type;
using ZOLCommandsNamespace::DoubleType;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::WStringType;

// Arrays nested deeper than this are refused (an array that holds itself would never end).
constexpr std::size_t kMaxNesting = 256;

bool IsWholeInt(double number) {
  return std::isfinite(number) && std::trunc(number) == number &&
         number >= static_cast<double>(std::numeric_limits<int>::min()) &&
         number <= static_cast<double>(std::numeric_limits<int>::max());
}

std::shared_ptr<WeakValue> NumberValue(double number) {
  if (IsWholeInt(number)) return IntType::CreateWeakValue(static_cast<int>(number));
  return DoubleType::CreateWeakValue(number);
}

// A Color24 from {r, g, b}; null when the object lacks one of them or one is no whole int.
std::shared_ptr<WeakValue> ColorValue(duk_context* ctx, duk_idx_t object) {
  int components[3] = {0, 0, 0};
  const char* keys[3] = {"r", "g", "b"};
  for (int i = 0; i < 3; ++i) {
    engine::GetProperty(ctx, object, keys[i]);
    const bool whole = duk_is_number(ctx, -1) && IsWholeInt(duk_get_number(ctx, -1));
    if (whole) components[i] = static_cast<int>(duk_get_number(ctx, -1));
    duk_pop(ctx);
    if (!whole) return nullptr;
  }
  return Color24Type::CreateWeakValue(Color24(components[0], components[1], components[2]));
}

[[noreturn]] void Refuse(const ValuePlace& where, const std::string& what) {
  throw std::invalid_argument(where.Text() + ": " + what);
}

// The value of a script value that is not an array.
std::shared_ptr<WeakValue> Leaf(duk_context* ctx, duk_idx_t index, const ValuePlace& where) {
  switch (duk_get_type(ctx, index)) {
    case DUK_TYPE_UNDEFINED:
    case DUK_TYPE_NULL:
      return WeakValue::CreateNullWeakValue();
    case DUK_TYPE_BOOLEAN:
      return BoolType::CreateWeakValue(duk_get_boolean(ctx, index) != 0);
    case DUK_TYPE_NUMBER:
      return NumberValue(duk_get_number(ctx, index));
    case DUK_TYPE_STRING: {
      if (duk_is_symbol(ctx, index)) Refuse(where, "a symbol is no command value");
      duk_size_t size = 0;
      const char* data = duk_get_lstring(ctx, index, &size);
      return WStringType::CreateWeakValue(FromUtf8(std::string_view(data, size)));
    }
    case DUK_TYPE_OBJECT: {
      if (duk_is_function(ctx, index)) Refuse(where, "a function is no command value");
      if (auto held = GetHeldValue(ctx, index)) return held;
      if (IsEmptyValueObject(ctx, index)) Refuse(where, "not a QEX value");
      if (auto color = ColorValue(ctx, index)) return color;
      Refuse(where, "an object must be a QEX value or a colour {r, g, b}");
    }
    default:
      Refuse(where, "a value of this kind is no command value");
  }
}

// The held value of a value of a standard type, whose data is always the held type itself.
template <class Type>
const typename Type::HeldType& HeldOf(const WeakValue& value) {
  const void* data = value.GetDataPointer();
  if (!data) throw std::logic_error("a command gave a value of type \"" + value.GetTypeName() + "\" without data");
  return *static_cast<const typename Type::HeldType*>(data);
}

// The value's kind is told by its type object, never by its type name.
void PushLeaf(duk_context* ctx, const std::shared_ptr<WeakValue>& value) {
  engine::Reserve(ctx, 2);
  if (!value || value->HasNoType()) {
    duk_push_undefined(ctx);
    return;
  }
  const ZOLCommandsNamespace::StrongTypeBase* type = value->GetType();
  if (!type) throw std::logic_error("a command gave a value of the unknown type \"" + value->GetTypeName() + "\"");
  if (type == &BoolType::GetInstance()) {
    duk_push_boolean(ctx, HeldOf<BoolType>(*value));
  } else if (type == &IntType::GetInstance()) {
    duk_push_int(ctx, HeldOf<IntType>(*value));
  } else if (type == &DoubleType::GetInstance()) {
    duk_push_number(ctx, HeldOf<DoubleType>(*value));
  } else if (type == &WStringType::GetInstance()) {
    engine::PushWideText(ctx, HeldOf<WStringType>(*value));
  } else if (type == &Color24Type::GetInstance()) {
    const Color24& color = HeldOf<Color24Type>(*value);
    engine::PushNewObject(ctx);
    const int components[3] = {color.GetRed(), color.GetGreen(), color.GetBlue()};
    const char* keys[3] = {"r", "g", "b"};
    for (int i = 0; i < 3; ++i) {
      duk_push_int(ctx, components[i]);
      engine::PutProperty(ctx, -2, keys[i]);
    }
  } else {
    PushValueObject(ctx, value);
  }
}

}  // namespace

std::shared_ptr<WeakValue> FromScript(duk_context* ctx, duk_idx_t index, const ValuePlace& where) {
  struct Frame {
    duk_idx_t enumerator;  // absolute index of the enumerator of the array's own items
    duk_uarridx_t length;
    duk_uarridx_t next;  // the index that the next item must have
    WeakValue::List items;
  };
  const duk_idx_t start = duk_normalize_index(ctx, index);
  if (!duk_is_array(ctx, start)) return Leaf(ctx, start, where);

  const duk_idx_t base = duk_get_top(ctx);
  std::vector<Frame> frames;
  std::size_t budget = kMaxArrayItems;
  // Pushes the enumerator of the array at `array` (its own items in index order, so that holes
  // are never visited) and opens its frame, after the length was checked against what is left.
  auto open = [&](duk_idx_t array) {
    const duk_size_t length = engine::GetLength(ctx, array);
    if (length > budget)
      Refuse(where, "arrays of more than " + std::to_string(kMaxArrayItems) + " items in all are refused");
    budget -= length;
    engine::EnumerateItems(ctx, array);
    frames.push_back({duk_get_top(ctx) - 1, static_cast<duk_uarridx_t>(length), 0, {}});
  };
  open(start);
  std::shared_ptr<WeakValue> done;
  while (!frames.empty()) {
    Frame& top = frames.back();
    duk_uarridx_t at = 0;
    if (!engine::NextItem(ctx, top.enumerator, at) || at >= top.length) {
      if (top.next != top.length) Refuse(where, "an array with a hole at item " + std::to_string(top.next));
      done = WeakValue::CreateList(std::move(top.items));
      frames.pop_back();
      duk_set_top(ctx, frames.empty() ? base : frames.back().enumerator + 1);
      if (!frames.empty()) frames.back().items.push_back(done);
      continue;
    }
    // The item's value is on top.
    if (at != top.next) Refuse(where, "an array with a hole at item " + std::to_string(top.next));
    ++top.next;
    if (duk_is_array(ctx, -1)) {
      if (frames.size() >= kMaxNesting) Refuse(where, "arrays nested too deeply");
      open(duk_get_top(ctx) - 1);
      continue;
    }
    top.items.push_back(Leaf(ctx, -1, where));
    duk_pop(ctx);
  }
  duk_set_top(ctx, base);
  return done;
}

void PushScriptValue(duk_context* ctx, const std::shared_ptr<WeakValue>& value) {
  struct Frame {
    const WeakValue::List* list;
    std::size_t next;
    duk_idx_t array;  // absolute index of the array being filled
  };
  if (!value || !value->GetList()) {
    PushLeaf(ctx, value);
    return;
  }
  std::vector<Frame> frames;
  engine::PushNewArray(ctx);
  frames.push_back({value->GetList(), 0, duk_get_top(ctx) - 1});
  while (!frames.empty()) {
    Frame& top = frames.back();
    if (top.next == top.list->size()) {
      frames.pop_back();  // its array is complete, on top of the stack
      if (frames.empty()) break;
      Frame& parent = frames.back();
      engine::PutIndex(ctx, parent.array, static_cast<duk_uarridx_t>(parent.next++));
      continue;
    }
    const std::shared_ptr<WeakValue>& item = (*top.list)[top.next];
    if (item && item->GetList()) {
      engine::PushNewArray(ctx);
      frames.push_back({item->GetList(), 0, duk_get_top(ctx) - 1});
      continue;
    }
    PushLeaf(ctx, item);
    engine::PutIndex(ctx, top.array, static_cast<duk_uarridx_t>(top.next++));
  }
}

void ReturnScriptValue(duk_context* ctx, const std::shared_ptr<WeakValue>& value) {
  if (value && !value->HasNoType() && value->GetType() == &WStringType::GetInstance()) {
    engine::ReturnWideText(ctx, HeldOf<WStringType>(*value));
    return;
  }
  PushScriptValue(ctx, value);
}

}  // namespace qexhost
