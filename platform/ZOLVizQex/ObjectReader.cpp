/*
 * Gives checked, typed access to the fields of one JSON object. Construction refuses a value that
 * is no object and any field name outside the allowed list, so the getters afterwards deal only
 * with missing fields and wrong kinds. A missing field yields a fallback, an empty result or, for
 * the required getters, a fault at the object; a value of the wrong kind is a fault at the field
 * itself. The code after a Fail or FailAt relies on the call not returning.
 */
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/NearestName.h"

namespace VizBridgeZolQex::detail {

using namespace ZOLVizCore;

// ---------------------------------------------------------------------------------------------
// Field access

namespace {

// "unknown field "colour"; did you mean "color"?", or the list of the object's fields when no
// known name is near.
std::string UnknownField(const std::string& key, std::initializer_list<const char*> allowed) {
  // dump puts the key in quotes and escapes it, so that odd characters in it stay readable.
  std::string message = "unknown field " + ShortText(Json(key).dump());
  // "colour" is one edit from "color" and six letters allow two, so it gets the hint; a name with
  // no near neighbour gets the list below.
  if (const char* nearest = NearestName(key, allowed)) return message + "; did you mean \"" + nearest + "\"?";
  message += "; the fields here are";
  const char* separator = " ";
  for (const char* known : allowed) {
    message += separator + std::string("\"") + known + "\"";
    separator = ", ";
  }
  return message;
}

}  // namespace

ObjectReader::ObjectReader(const Json& value, const Location& where, std::initializer_list<const char*> allowed)
    : m_value(value), m_where(where) {
  // Has to come first: items() also walks an array, with its indices as keys.
  if (!value.is_object()) where.Fail("expected an object");
  for (const auto& item : value.items()) {
    bool known = false;
    for (const char* key : allowed)
      if (item.key() == key) {
        known = true;
        break;
      }
    // Refusing unknown names keeps a misspelt optional field from being dropped without notice.
    if (!known) where.FailAt(PointerSegment(item.key()), UnknownField(item.key(), allowed));
  }
}

// Null means that the field is absent. A field holding JSON null gives a pointer to that null, so
// most getters refuse it as a wrong kind.
const Json* ObjectReader::Get(const char* key) const {
  const auto found = m_value.find(key);
  return found == m_value.end() ? nullptr : &*found;
}

std::wstring ObjectReader::String(const char* key, const std::wstring& fallback) const {
  const Json* value = Get(key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) m_where.FailAt(key, "expected a string");
  return WideOf(value->get_ref<const std::string&>(), m_where, key);
}

std::wstring ObjectReader::RequiredString(const char* key) const {
  // Reported at the object, as there is no field to point at. An empty string counts as present.
  if (Get(key) == nullptr) m_where.Fail(std::string("missing field \"") + key + "\"");
  return String(key);
}

bool ObjectReader::Bool(const char* key, bool fallback) const {
  const Json* value = Get(key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) m_where.FailAt(key, "expected true or false");
  return value->get<bool>();
}

std::optional<std::uint64_t> ObjectReader::OptionalUnsigned(const char* key) const {
  const Json* value = Get(key);
  if (value == nullptr) return std::nullopt;
  const auto number = UnsignedOf(*value);
  if (!number) m_where.FailAt(key, "expected an unsigned integer");
  return number;
}

std::uint64_t ObjectReader::Unsigned(const char* key, std::uint64_t fallback) const {
  // The fallback replaces a missing field only; a bad value has already been refused.
  return OptionalUnsigned(key).value_or(fallback);
}

std::uint64_t ObjectReader::RequiredUnsigned(const char* key) const {
  if (Get(key) == nullptr) m_where.Fail(std::string("missing field \"") + key + "\"");
  // The dereference holds because the field exists and OptionalUnsigned refuses a value it cannot
  // convert.
  return *OptionalUnsigned(key);
}

std::optional<int> ObjectReader::OptionalInt(const char* key) const {
  const Json* value = Get(key);
  if (value == nullptr) return std::nullopt;
  const auto number = IntOf(*value);
  if (!number) m_where.FailAt(key, "expected a 32-bit integer");
  return number;
}

int ObjectReader::Int(const char* key, int fallback) const { return OptionalInt(key).value_or(fallback); }

int ObjectReader::RequiredInt(const char* key) const {
  if (Get(key) == nullptr) m_where.Fail(std::string("missing field \"") + key + "\"");
  return *OptionalInt(key);
}

double ObjectReader::Double(const char* key, double fallback) const {
  const Json* value = Get(key);
  if (value == nullptr) return fallback;
  const auto number = FiniteOf(*value, kDoubleLimit);
  if (!number) m_where.FailAt(key, "expected a number");
  return *number;
}

// Checks the outer kind only; the elements are left to the caller.
const Json* ObjectReader::Array(const char* key) const {
  const Json* value = Get(key);
  if (value != nullptr && !value->is_array()) m_where.FailAt(key, "expected an array");
  return value;
}

const Json* ObjectReader::Object(const char* key) const {
  const Json* value = Get(key);
  if (value != nullptr && !value->is_object()) m_where.FailAt(key, "expected an object");
  return value;
}

std::vector<float> ObjectReader::Floats(const char* key) const {
  std::vector<float> result;
  if (const Json* array = Array(key)) {
    result.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
      // Tested against kFloatLimit before the cast, because converting a double outside float's
      // range is undefined behaviour.
      const auto number = FiniteOf((*array)[i], kFloatLimit);
      if (!number) m_where.FailAt(std::string(key) + "/" + std::to_string(i), FloatExpected((*array)[i]));
      result.push_back(static_cast<float>(*number));
    }
  }
  return result;
}

std::vector<int> ObjectReader::Ints(const char* key) const {
  std::vector<int> result;
  if (const Json* array = Array(key)) {
    result.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
      const auto number = IntOf((*array)[i]);
      if (!number) m_where.FailAt(std::string(key) + "/" + std::to_string(i), "expected a 32-bit integer");
      result.push_back(*number);
    }
  }
  return result;
}

std::vector<std::wstring> ObjectReader::Strings(const char* key) const {
  std::vector<std::wstring> result;
  if (const Json* array = Array(key)) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      const Json& item = (*array)[i];
      // The element's place relative to this object: item 2 of "missingFiles" is "missingFiles/2".
      const std::string at = std::string(key) + "/" + std::to_string(i);
      if (!item.is_string()) m_where.FailAt(at, "expected a string");
      result.push_back(WideOf(item.get_ref<const std::string&>(), m_where, at));
    }
  }
  return result;
}

std::optional<RGBAColor> ObjectReader::Color(const char* key) const {
  const Json* array = Array(key);
  if (array == nullptr) return std::nullopt;
  if (array->size() != 3 && array->size() != 4)
    m_where.FailAt(key, "expected [red, green, blue] or [red, green, blue, alpha]");
  // Opaque when only three components are given. The result does not show which case it was; a
  // caller that cares looks at the array's size.
  std::uint8_t components[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < array->size(); ++i) {
    const auto component = ByteOf((*array)[i]);
    if (!component) m_where.FailAt(std::string(key) + "/" + std::to_string(i), "expected an integer from 0 to 255");
    components[i] = *component;
  }
  return RGBAColor{components[0], components[1], components[2], components[3]};
}

void ObjectReader::Point(const char* key, double point[3]) const {
  const Json* array = Array(key);
  // Leaves `point` as the caller set it, so the caller must fill in the default beforehand.
  if (array == nullptr) return;
  if (array->size() != 3) m_where.FailAt(key, "expected [x, y, z]");
  for (std::size_t i = 0; i < 3; ++i) {
    const auto number = FiniteOf((*array)[i], kDoubleLimit);
    if (!number) m_where.FailAt(std::string(key) + "/" + std::to_string(i), "expected a number");
    point[i] = *number;
  }
}

}  // namespace VizBridgeZolQex::detail
