/*
 * Converts JSON values to C++ numbers and text, and words what was found or expected for fault
 * messages. The number readers answer nothing instead of wrapping or rounding to a narrower type,
 * and leave the message to their caller; WideOf is the one that throws. IntOf narrows the result
 * of SignedOf, and ByteOf that of UnsignedOf.
 */
#include <cmath>
#include <limits>

#include "TarvCore/WideText.h"
#include "ZOLVizQex/DocumentJson.h"

namespace VizBridgeZolQex::detail {

// ---------------------------------------------------------------------------------------------
// Values

std::string PointerSegment(const std::string& key) {
  // Each character is escaped once, in one pass, so an inserted "~" is not escaped again: "a/b~c"
  // becomes "a~1b~0c".
  std::string segment;
  for (char c : key) {
    if (c == '~')
      segment += "~0";
    else if (c == '/')
      segment += "~1";
    else
      segment += c;
  }
  return segment;
}

std::string FoundText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      if (value.empty()) return "an empty array";
      return "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " item" : " items");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return value.dump();
    default:
      return "a value of another kind";
  }
}

std::wstring WideOf(const std::string& utf8, const Location& where, const std::string& key) {
  std::wstring wide;
  if (!TarvCore::FromUtf8(utf8, wide)) where.FailAt(key, "not valid UTF-8");
  return wide;
}

std::string Utf8Of(const std::wstring& text) { return TarvCore::ToUtf8(text); }

std::optional<std::int64_t> SignedOf(const Json& value) {
  // Unsigned must be tested first: is_number_integer() is also true for unsigned values, and one
  // above the int64 maximum would wrap to a negative number.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  // A whole number written with a fraction or an exponent (1.0, -0, 1e3) is that integer.
  const double number = value.get<double>();
  // The bounds are -2^63, which is allowed, and 2^63, which is not. The int64 maximum has no exact
  // double, so the upper test is >= on the next power of two; casting a double outside this range
  // is undefined.
  if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 ||
      number >= 9223372036854775808.0)
    return std::nullopt;
  return static_cast<std::int64_t>(number);
}

std::optional<std::uint64_t> UnsignedOf(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer())
    return value.get<std::int64_t>() < 0 ? std::nullopt : std::optional<std::uint64_t>(value.get<std::int64_t>());
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::trunc(number) != number || number < 0 || number >= 18446744073709551616.0)
    return std::nullopt;
  return static_cast<std::uint64_t>(number);
}

std::optional<int> IntOf(const Json& value) {
  const auto number = SignedOf(value);
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*number);
}

// 255 and 255.0 give 255; 256, -1 and 0.5 give nothing.
std::optional<std::uint8_t> ByteOf(const Json& value) {
  const auto number = UnsignedOf(value);
  if (!number || *number > 255) return std::nullopt;
  return static_cast<std::uint8_t>(*number);
}

std::string FloatExpected(const Json& value) {
  return value.is_number() ? "expected a number within the range of a float" : "expected a number";
}

// The limit is checked on the double, before any narrowing: 1e39 passes with kDoubleLimit but not
// with kFloatLimit.
std::optional<double> FiniteOf(const Json& value, double limit) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > limit) return std::nullopt;
  return number;
}

}  // namespace VizBridgeZolQex::detail
