#pragma once
// Internal: the JSON codec of product-structure documents, shared by the document reader and
// writer and by the part writer. nlohmann::json stays inside the platform's sources.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ZOLVizCore/RGBAColor.h"

namespace ZOLVizCore {
class VizContainer;
class VizPMIContainer;
}  // namespace ZOLVizCore

namespace VizBridgeZolQex {
class VizPartContainer;
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace VizBridgeZolQex::detail {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

/// The format tag and version every document carries.
inline constexpr const char* kFormatName = "qexps";
inline constexpr int kFormatVersion = 1;

/// The text itself when it is short; else its first and last characters around a note of how
/// many were left out, never cutting a UTF-8 sequence. Keeps the texts of faults in very deep
/// trees or under very long keys small.
std::string ShortText(const std::string& text);

/// A fault in a document: where (a JSON pointer, and what the reader can say of the place in
/// words, such as the instance by its path of names) and what. A message that starts with
/// "expected" says what the value at the pointer should have been; the reader adds what it found.
/// The text shows a long pointer or context shortened (ShortText); Pointer() is the whole one.
class DocumentError : public std::runtime_error {
 public:
  DocumentError(const std::string& pointer, const std::string& message, const std::string& context = std::string())
      : std::runtime_error(ShortText(context) + (pointer.empty() ? std::string("/") : ShortText(pointer)) + ": " +
                           message),
        m_pointer(pointer),
        m_message(message),
        m_context(context) {}
  const std::string& Pointer() const { return m_pointer; }
  const std::string& Message() const { return m_message; }
  /// Text before the pointer: empty, or "in instance \"Pump/Rotor\" at ".
  const std::string& Context() const { return m_context; }

 private:
  std::string m_pointer;
  std::string m_message;
  std::string m_context;
};

/// Parses document text; a member name that its object already has is a DocumentError at the
/// member (the other faults of the text are nlohmann's exceptions).
Json ParseDocument(const std::string& text);

/// Whole numbers of a JSON value (1.0 and -0 count as 1 and 0), or nothing for anything else.
std::optional<std::int64_t> SignedOf(const Json& value);
std::optional<std::uint64_t> UnsignedOf(const Json& value);
/// A whole number that an int holds, or nothing.
std::optional<int> IntOf(const Json& value);
/// A whole number from 0 to 255, as colours and alpha take them, or nothing.
std::optional<std::uint8_t> ByteOf(const Json& value);
/// A number whose magnitude is at most `limit` (never infinite), or nothing.
std::optional<double> FiniteOf(const Json& value, double limit);
/// The largest magnitudes of the float and the double fields.
inline constexpr double kFloatLimit = std::numeric_limits<float>::max();
inline constexpr double kDoubleLimit = std::numeric_limits<double>::max();
/// What a float field expected: a number, or one that a float can hold.
std::string FloatExpected(const Json& value);

/// Something that can say where in the document the reader is.
class Location {
 public:
  virtual ~Location() = default;
  virtual std::string Pointer() const = 0;
  /// What the reader can say of the place in words, before its pointer; empty by default.
  virtual std::string Context() const { return std::string(); }
  [[noreturn]] void Fail(const std::string& message) const { throw DocumentError(Pointer(), message, Context()); }
  [[noreturn]] void FailAt(const std::string& key, const std::string& message) const {
    throw DocumentError(Pointer() + "/" + key, message, Context());
  }
};

/// A key of the document as one segment of a JSON pointer ("~" and "/" escaped).
std::string PointerSegment(const std::string& key);
/// What a value is, for "found ..." in messages: "a string", "null", "true", "-3", "an array of 2 items".
std::string FoundText(const Json& value);

/// A location as a list of segments, for the shallow parts of a document.
class Path : public Location {
 public:
  void Push(const std::string& segment) { m_segments.push_back(segment); }
  void Push(std::size_t index) { m_segments.push_back(std::to_string(index)); }
  void Pop() { m_segments.pop_back(); }
  std::string Pointer() const override {
    std::string pointer;
    for (const std::string& segment : m_segments) pointer += "/" + segment;
    return pointer;
  }

 private:
  std::vector<std::string> m_segments;
};

/// Pushes a segment for the lifetime of the scope.
class PathScope {
 public:
  template <class Segment>
  PathScope(Path& path, const Segment& segment) : m_path(path) {
    m_path.Push(segment);
  }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;
  ~PathScope() { m_path.Pop(); }

 private:
  Path& m_path;
};

/// Typed, checked access to the fields of one JSON object; refuses fields it does not know.
class ObjectReader {
 public:
  ObjectReader(const Json& value, const Location& where, std::initializer_list<const char*> allowed);

  const Json* Get(const char* key) const;
  std::wstring String(const char* key, const std::wstring& fallback = std::wstring()) const;
  std::wstring RequiredString(const char* key) const;
  bool Bool(const char* key, bool fallback) const;
  std::uint64_t Unsigned(const char* key, std::uint64_t fallback) const;
  std::uint64_t RequiredUnsigned(const char* key) const;
  std::optional<std::uint64_t> OptionalUnsigned(const char* key) const;
  int Int(const char* key, int fallback) const;
  int RequiredInt(const char* key) const;
  std::optional<int> OptionalInt(const char* key) const;
  double Double(const char* key, double fallback) const;
  std::vector<float> Floats(const char* key) const;
  std::vector<int> Ints(const char* key) const;
  std::vector<std::wstring> Strings(const char* key) const;
  /// [r, g, b] or [r, g, b, a], each 0 to 255.
  std::optional<ZOLVizCore::RGBAColor> Color(const char* key) const;
  /// An array field, or null when absent.
  const Json* Array(const char* key) const;
  /// An object field, or null when absent.
  const Json* Object(const char* key) const;
  void Point(const char* key, double point[3]) const;

  const Location& Where() const { return m_where; }

 private:
  const Json& m_value;
  const Location& m_where;
};

/// Text of a JSON string (UTF-8) as a wide string; fails at `where` on bad UTF-8.
std::wstring WideOf(const std::string& utf8, const Location& where, const std::string& key);
/// UTF-8 of a wide string.
std::string Utf8Of(const std::wstring& text);

// Containers, read into the product structure (each checks its key is new).
void ReadContainers(const Json& containers, VizProductStructure& ps, Path& path);

// Containers as JSON, each with its key.
OrderedJson VizContainerToJson(int key, const ZOLVizCore::VizContainer* container);
OrderedJson PMIContainerToJson(int key, const ZOLVizCore::VizPMIContainer* container);
OrderedJson PartContainerToJson(int key, const VizPartContainer* container);

/// An array with one item per line, its lines indented by `indent` blanks.
std::string ArrayLines(const OrderedJson& array, std::size_t indent);
/// An object with one member per line; `value` formats each member's value.
std::string ObjectLines(const OrderedJson& object, std::size_t indent,
                        const std::function<std::string(const OrderedJson&)>& value);
/// A whole (shallow) document: one top-level member per line, lists one item per line.
std::string LayoutDocument(const OrderedJson& document);

}  // namespace VizBridgeZolQex::detail
