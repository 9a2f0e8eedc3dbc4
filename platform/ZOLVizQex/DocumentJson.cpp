/*
 * Converts between JSON text and the containers of a VizProductStructure, in both directions. Text
 * goes through ParseDocument into a Json tree, and ReadContainers walks that tree with
 * ObjectReader, which checks field names, types and ranges and reports a fault at its JSON
 * pointer. A shared Path grows and shrinks with the nesting, so nested readers report full
 * positions. The ...ToJson functions go the other way, leaving out several fields that hold the
 * value the readers assume when they are absent. LayoutDocument then turns the finished tree into
 * indented text.
 */
#include "ZOLVizQex/DocumentJson.h"

#include "TarvCore/WideText.h"
#include "ZOLVizQex/NearestName.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_set>

namespace VizBridgeZolQex::detail {

using namespace ZOLVizCore;

// ---------------------------------------------------------------------------------------------
// Faults

namespace {
constexpr std::size_t kKept = 120; // characters kept at each end of a long text

// UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them and
// for no lead or ASCII byte. The cast avoids sign extension where char is signed.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

// Shortens a long text to its head and tail with a note between them, without cutting a UTF-8
// sequence. A 400-byte ASCII text keeps bytes 0 to 119 and 280 to 399, and the note gives 280 -
// 120 = 160.
std::string ShortText(const std::string& text)
{
    // With the limit at three times kKept, a text that passes this test has more than kKept bytes
    // between the two kept ends, so head and tail cannot overlap.
    if (text.size() <= 3 * kKept)
        return text;
    std::size_t headEnd = kKept;
    // If the first byte after the head is a continuation byte, the cut lies inside a character.
    // Moving back to that character's lead byte leaves the whole character out of the head.
    while (headEnd > 0 && IsContinuation(text[headEnd]))
        --headEnd;
    std::size_t tailStart = text.size() - kKept;
    // The tail moves forward instead, past the rest of a character whose lead byte lies in the
    // part left out.
    while (tailStart < text.size() && IsContinuation(text[tailStart]))
        ++tailStart;
    return text.substr(0, headEnd) + "...(" + std::to_string(tailStart - headEnd) + " characters left out)..."
         + text.substr(tailStart);
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

/// Follows the parser's events to refuse a member name that its object already has (the
/// parsed object would keep only the last), at the member's JSON pointer.
class DuplicateMemberCheck {
public:
    // Called by the parser for each event, in document order. It keeps one frame per open object
    // or array, so the innermost one is at the back of m_frames. The result is true for each event
    // because the check drops nothing from the parsed tree; its only effect is the exception.
    bool operator()(int, Json::parse_event_t event, Json& parsed)
    {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            // A frame starts with an empty key, index 0 and no names seen. Both kinds of nesting
            // use the same frame type, and the flag tells which of key and index counts.
            m_frames.push_back({event == Json::parse_event_t::object_start, {}, 0, {}});
            break;
        case Json::parse_event_t::key: {
            Frame& top = m_frames.back();
            // The key is stored before the test so that Pointer() already ends with the repeated
            // name when the error is thrown.
            top.key = parsed.get<std::string>();
            if (!top.keys.insert(top.key).second)
                throw DocumentError(Pointer(), "duplicate member " + ShortText(Json(top.key).dump()));
            break;
        }
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            // The closed frame has to go first: Completed() must then see the parent, for which
            // the whole object or array was a single value. In [[1, 2], 3] the inner end raises
            // the outer index from 0 to 1, the position of 3.
            m_frames.pop_back();
            Completed();
            break;
        case Json::parse_event_t::value:
            Completed();
            break;
        }
        return true;
    }

private:
    struct Frame {
        bool object;
        std::string key;
        std::size_t index;
        std::unordered_set<std::string> keys;
    };

    // A value of the innermost array is complete: the next one has the next index.
    void Completed()
    {
        // Inside an object the position is given by the last key, so nothing is counted there. The
        // stack is empty once the outermost value has ended.
        if (!m_frames.empty() && !m_frames.back().object)
            ++m_frames.back().index;
    }

    // Joins one segment per open frame, from the outermost inwards. For {"a": [{}, {"b": 1, "b":
    // 2}]} the frames hold key a, index 1 and key b at the second b, which gives /a/1/b.
    std::string Pointer() const
    {
        std::string pointer;
        for (const Frame& frame : m_frames)
            pointer += "/" + (frame.object ? frame.key : std::to_string(frame.index));
        return pointer;
    }

    std::vector<Frame> m_frames;
};

} // namespace

// Parses the text and refuses repeated member names, which the tree could no longer show
// afterwards. Malformed JSON leaves as the exception of Json::parse, a repeated name as a
// DocumentError.
Json ParseDocument(const std::string& text)
{
    DuplicateMemberCheck check;
    // The parser takes its callback as a std::function, which would hold a copy of the object.
    // With std::ref it calls this one, which lives until the parse returns.
    return Json::parse(text, std::ref(check));
}

// ---------------------------------------------------------------------------------------------
// Field access

namespace {

// "unknown field "colour"; did you mean "color"?", or the list of the object's fields when no
// known name is near.
std::string UnknownField(const std::string& key, std::initializer_list<const char*> allowed)
{
    // dump() adds the quotes and escapes control characters, so the name appears in the message as
    // it would in JSON, and ShortText limits a very long one.
    std::string message = "unknown field " + ShortText(Json(key).dump());
    if (const char* nearest = NearestName(key, allowed))
        return message + "; did you mean \"" + nearest + "\"?";
    message += "; the fields here are";
    const char* separator = " ";
    for (const char* known : allowed) {
        message += separator + std::string("\"") + known + "\"";
        separator = ", ";
    }
    return message;
}

} // namespace

// Checks the shape of an object once, before any field is read: the value must be an object and
// each member name must be in the allowed list. A reader that starts to use a new field therefore
// has to add its name to the list it passes here, or documents with that field are refused.
ObjectReader::ObjectReader(const Json& value, const Location& where, std::initializer_list<const char*> allowed)
    : m_value(value), m_where(where)
{
    // This has to come before the loop, since items() also walks arrays and uses the indices as
    // keys: [5] would be reported as having an unknown field "0".
    if (!value.is_object())
        where.Fail("expected an object");
    for (const auto& item : value.items()) {
        bool known = false;
        for (const char* key : allowed)
            if (item.key() == key) {
                known = true;
                break;
            }
        if (!known)
            where.FailAt(PointerSegment(item.key()), UnknownField(item.key(), allowed));
    }
}

// Escapes a member name for use as one segment of a JSON pointer, where a slash separates segments
// and a tilde starts an escape. Working character by character keeps the tilde of an inserted
// escape from being escaped again: "a/b~c" becomes "a~1b~0c".
std::string PointerSegment(const std::string& key)
{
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

// Describes a value for a message. Null, booleans and numbers appear as themselves, while strings,
// objects and arrays are only named by kind, with the item count for arrays, so the text stays
// short whatever the value holds.
std::string FoundText(const Json& value)
{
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
        if (value.empty())
            return "an empty array";
        return "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " item" : " items");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value.dump();
    default:
        return "a value of another kind";
    }
}

// Returns a pointer to the member inside the tree, or null if it is absent. A member written as
// null is present, so it yields a non-null pointer and the typed getters refuse it instead of
// using their fallback.
const Json* ObjectReader::Get(const char* key) const
{
    const auto found = m_value.find(key);
    return found == m_value.end() ? nullptr : &*found;
}

// Converts to a wide string and reports a failed conversion at the given segment, which may be a
// path such as "members/2" as well as a plain field name.
std::wstring WideOf(const std::string& utf8, const Location& where, const std::string& key)
{
    std::wstring wide;
    if (!TarvCore::FromUtf8(utf8, wide))
        where.FailAt(key, "not valid UTF-8");
    return wide;
}

std::string Utf8Of(const std::wstring& text) { return TarvCore::ToUtf8(text); }

// The fallback stands in for an absent field only; a present field of another type is a fault. The
// other getters with a fallback follow the same rule.
std::wstring ObjectReader::String(const char* key, const std::wstring& fallback) const
{
    const Json* value = Get(key);
    if (value == nullptr)
        return fallback;
    if (!value->is_string())
        m_where.FailAt(key, "expected a string");
    return WideOf(value->get_ref<const std::string&>(), m_where, key);
}

std::wstring ObjectReader::RequiredString(const char* key) const
{
    // A missing field is reported at the object itself, since there is no member to point to. A
    // field of the wrong type is reported at the member, by String().
    if (Get(key) == nullptr)
        m_where.Fail(std::string("missing field \"") + key + "\"");
    return String(key);
}

bool ObjectReader::Bool(const char* key, bool fallback) const
{
    const Json* value = Get(key);
    if (value == nullptr)
        return fallback;
    if (!value->is_boolean())
        m_where.FailAt(key, "expected true or false");
    return value->get<bool>();
}

// Gives the value as a signed 64-bit integer, or nothing if it is not a number, not whole or out
// of range. The tree can store a number as unsigned, signed or floating point, and each form needs
// its own range check.
std::optional<std::int64_t> SignedOf(const Json& value)
{
    // The unsigned form is tested first because is_number_integer() is true for it too. Without
    // this branch a value above the signed maximum, such as 9223372036854775808, would wrap to a
    // negative number.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (!value.is_number_float())
        return std::nullopt;
    // A whole number written with a fraction or an exponent (1.0, -0, 1e3) is that integer.
    const double number = value.get<double>();
    // Both bounds are powers of two that a double holds exactly. The signed maximum, 2^63 - 1, is
    // not: it would round up to 2^63, so the upper test excludes 2^63 itself. The checks come
    // before the cast, which is undefined for a double outside the range. 1e3 passes as 1000; 1.5
    // fails because its truncation is 1.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0
        || number >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

// The unsigned counterpart of SignedOf, with the same treatment of whole numbers written as
// floats: 255.0 gives 255, while -1 and 2.5 give nothing.
std::optional<std::uint64_t> UnsignedOf(const Json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>();
    // Only the signed storage form reaches this line, so a sign test is enough before the
    // conversion.
    if (value.is_number_integer())
        return value.get<std::int64_t>() < 0 ? std::nullopt : std::optional<std::uint64_t>(value.get<std::int64_t>());
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    // The upper bound is 2^64, the first value that no longer fits. A negative zero is not less
    // than 0 and so becomes 0.
    if (!std::isfinite(number) || std::trunc(number) != number || number < 0 || number >= 18446744073709551616.0)
        return std::nullopt;
    return static_cast<std::uint64_t>(number);
}

// Accepts integers as well as floats and applies the limit to the magnitude, so it holds on both
// sides of zero. Callers that narrow to float pass the largest float, which keeps the later cast
// in range.
std::optional<double> FiniteOf(const Json& value, double limit)
{
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > limit)
        return std::nullopt;
    return number;
}

// Separates an absent field (no value) from a present one, for callers to whom 0 and absent
// differ. A present field that does not convert is a fault, so an empty result always means
// absent.
std::optional<std::uint64_t> ObjectReader::OptionalUnsigned(const char* key) const
{
    const Json* value = Get(key);
    if (value == nullptr)
        return std::nullopt;
    const auto number = UnsignedOf(*value);
    if (!number)
        m_where.FailAt(key, "expected an unsigned integer");
    return number;
}

std::uint64_t ObjectReader::Unsigned(const char* key, std::uint64_t fallback) const
{
    return OptionalUnsigned(key).value_or(fallback);
}

std::uint64_t ObjectReader::RequiredUnsigned(const char* key) const
{
    if (Get(key) == nullptr)
        m_where.Fail(std::string("missing field \"") + key + "\"");
    // After the test above the field is present, and OptionalUnsigned either returns a value for
    // it or fails, so the optional is not empty here. RequiredInt relies on the same order.
    return *OptionalUnsigned(key);
}

namespace {

// Goes through the 64-bit conversion first so that the comparison with the int range happens
// before narrowing: 2147483648 gives nothing instead of wrapping to a negative number.
std::optional<int> IntOf(const Json& value)
{
    const auto number = SignedOf(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

constexpr double kFloatLimit = std::numeric_limits<float>::max();

// What a float field expected: a number, or one that a float can hold.
std::string FloatExpected(const Json& value)
{
    return value.is_number() ? "expected a number within the range of a float" : "expected a number";
}
constexpr double kDoubleLimit = std::numeric_limits<double>::max();

} // namespace

std::optional<int> ObjectReader::OptionalInt(const char* key) const
{
    const Json* value = Get(key);
    if (value == nullptr)
        return std::nullopt;
    const auto number = IntOf(*value);
    if (!number)
        m_where.FailAt(key, "expected a 32-bit integer");
    return number;
}

int ObjectReader::Int(const char* key, int fallback) const { return OptionalInt(key).value_or(fallback); }

int ObjectReader::RequiredInt(const char* key) const
{
    if (Get(key) == nullptr)
        m_where.Fail(std::string("missing field \"") + key + "\"");
    return *OptionalInt(key);
}

// The limit is the largest finite double, so in effect only non-numbers and non-finite values are
// refused. A caller that needs a narrower range has to check it, as ReadText does for the font
// size.
double ObjectReader::Double(const char* key, double fallback) const
{
    const Json* value = Get(key);
    if (value == nullptr)
        return fallback;
    const auto number = FiniteOf(*value, kDoubleLimit);
    if (!number)
        m_where.FailAt(key, "expected a number");
    return *number;
}

// Returns null for an absent field and fails for one that is not an array, so callers need to test
// for null only. An empty array comes back as a pointer to it. Object() works the same way.
const Json* ObjectReader::Array(const char* key) const
{
    const Json* value = Get(key);
    if (value != nullptr && !value->is_array())
        m_where.FailAt(key, "expected an array");
    return value;
}

const Json* ObjectReader::Object(const char* key) const
{
    const Json* value = Get(key);
    if (value != nullptr && !value->is_object())
        m_where.FailAt(key, "expected an object");
    return value;
}

// An absent field and an empty array both give an empty vector. A bad item is reported by its
// position, so the fourth entry of "vertices" appears as "vertices/3".
std::vector<float> ObjectReader::Floats(const char* key) const
{
    std::vector<float> result;
    if (const Json* array = Array(key)) {
        result.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i) {
            const auto number = FiniteOf((*array)[i], kFloatLimit);
            if (!number)
                m_where.FailAt(std::string(key) + "/" + std::to_string(i), FloatExpected((*array)[i]));
            result.push_back(static_cast<float>(*number));
        }
    }
    return result;
}

std::vector<int> ObjectReader::Ints(const char* key) const
{
    std::vector<int> result;
    if (const Json* array = Array(key)) {
        result.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i) {
            const auto number = IntOf((*array)[i]);
            if (!number)
                m_where.FailAt(std::string(key) + "/" + std::to_string(i), "expected a 32-bit integer");
            result.push_back(*number);
        }
    }
    return result;
}

std::vector<std::wstring> ObjectReader::Strings(const char* key) const
{
    std::vector<std::wstring> result;
    if (const Json* array = Array(key)) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            const Json& item = (*array)[i];
            // Built before the type check because a failed UTF-8 conversion has to be reported at
            // the same position.
            const std::string at = std::string(key) + "/" + std::to_string(i);
            if (!item.is_string())
                m_where.FailAt(at, "expected a string");
            result.push_back(WideOf(item.get_ref<const std::string&>(), m_where, at));
        }
    }
    return result;
}

// Takes three or four components, each a whole number from 0 to 255. No value means the field is
// absent, which lets ReadCommon leave the element's colour unset.
std::optional<RGBAColor> ObjectReader::Color(const char* key) const
{
    const Json* array = Array(key);
    if (array == nullptr)
        return std::nullopt;
    if (array->size() != 3 && array->size() != 4)
        m_where.FailAt(key, "expected [red, green, blue] or [red, green, blue, alpha]");
    // The fourth entry starts at 255, so [10, 20, 30] gives 10, 20, 30, 255, and a fourth item
    // replaces it.
    std::uint8_t components[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < array->size(); ++i) {
        const auto number = UnsignedOf((*array)[i]);
        if (!number || *number > 255)
            m_where.FailAt(std::string(key) + "/" + std::to_string(i), "expected an integer from 0 to 255");
        components[i] = static_cast<std::uint8_t>(*number);
    }
    return RGBAColor{components[0], components[1], components[2], components[3]};
}

// Leaves the caller's array untouched if the field is absent, so the caller has to put its default
// there beforehand.
void ObjectReader::Point(const char* key, double point[3]) const
{
    const Json* array = Array(key);
    if (array == nullptr)
        return;
    if (array->size() != 3)
        m_where.FailAt(key, "expected [x, y, z]");
    for (std::size_t i = 0; i < 3; ++i) {
        const auto number = FiniteOf((*array)[i], kDoubleLimit);
        if (!number)
            m_where.FailAt(std::string(key) + "/" + std::to_string(i), "expected a number");
        point[i] = *number;
    }
}

// ---------------------------------------------------------------------------------------------
// Elements

namespace {

// The names that ReadCommon reads, as a list to splice into each element's allowed fields. The two
// must stay in step: a name read there but not listed here would be refused as unknown before
// ReadCommon runs.
#define TARV_ELEMENT_FIELDS "id", "visualId", "color", "hidden", "entityId", "renderId"

// Sets the properties shared by the element types. The id and the visual id are set in any case,
// to 0 and to String's default if absent; the others are set only if present, because WriteCommon
// asks the element whether it has them and writes them only then.
void ReadCommon(const ObjectReader& r, VizElement& element)
{
    element.SetID(r.Unsigned("id", 0));
    element.SetVisualID(r.String("visualId"));
    if (auto color = r.Color("color"))
        element.SetColor(*color);
    if (r.Get("hidden") != nullptr)
        element.SetHidden(r.Bool("hidden", false));
    if (auto entity = r.OptionalUnsigned("entityId"))
        element.SetEntityID(EntityId(*entity));
    if (auto render = r.OptionalUnsigned("renderId"))
        element.Set3DRenderID(RenderId(*render));
}

/// Reads each item of an array field (null items stay null) with `read` and hands it to `add`.
template <class Read, class Add>
void ReadList(const ObjectReader& r, Path& path, const char* key, Read read, Add add)
{
    // Besides stepping through the array, this keeps the path in line with it: one scope for the
    // field name, one for the index of the current item. A fault in a nested reader is thus
    // reported under both. The callbacks take an auto parameter because they receive either a
    // unique_ptr or a plain nullptr.
    const Json* array = r.Array(key);
    if (array == nullptr)
        return;
    PathScope inKey(path, std::string(key));
    for (std::size_t i = 0; i < array->size(); ++i) {
        PathScope inItem(path, i);
        const Json& item = (*array)[i];
        if (item.is_null())
            add(nullptr);
        else
            add(read(item, path));
    }
}

std::unique_ptr<VizPolygon> ReadPolygon(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "type", "indices"});
    auto polygon = std::make_unique<VizPolygon>();
    ReadCommon(r, *polygon);
    const int type = r.Int("type", TRIANGLE_LIST);
    // The range is checked on the int, before the cast, so that no number outside the known kinds
    // becomes a TriangleType. An absent type counts as a list.
    if (type < TRIANGLE_NONE || type > TRIANGLE_FAN)
        path.FailAt("type", "expected 0 (none), 1 (list), 2 (strip) or 3 (fan)");
    polygon->SetPolygonType(static_cast<TriangleType>(type));
    polygon->SetIndices(r.Ints("indices"));
    return polygon;
}

std::unique_ptr<VizFace> ReadFace(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "vertices", "normals", "polygons"});
    auto face = std::make_unique<VizFace>();
    ReadCommon(r, *face);
    face->SetVertices(r.Floats("vertices"));
    face->SetNormals(r.Floats("normals"));
    ReadList(r, path, "polygons", ReadPolygon, [&](auto p) { face->AddPolygon(std::move(p)); });
    return face;
}

std::unique_ptr<VizEdge> ReadEdge(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "vertices", "indices", "lineType"});
    auto edge = std::make_unique<VizEdge>();
    ReadCommon(r, *edge);
    edge->SetVertices(r.Floats("vertices"));
    edge->SetIndices(r.Ints("indices"));
    edge->SetLineType(r.Int("lineType", 1));
    return edge;
}

std::unique_ptr<VizText> ReadText(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "text", "font", "size", "position"});
    auto text = std::make_unique<VizText>();
    ReadCommon(r, *text);
    text->SetText(r.String("text"));
    text->SetFontName(r.String("font"));
    const double size = r.Double("size", 0.0);
    // Double() lets through values that a float cannot hold, such as 1e39, so the size is checked
    // again before it is narrowed.
    if (std::fabs(size) > kFloatLimit)
        path.FailAt("size", "expected a number within the range of a float");
    text->SetFontSize(static_cast<float>(size));
    // Point() writes nothing for an absent field, and these zeros then become the position.
    double position[3] = {0, 0, 0};
    r.Point("position", position);
    text->SetPosition(position);
    return text;
}

std::unique_ptr<VizMesh> ReadMesh(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "faces", "edges"});
    auto mesh = std::make_unique<VizMesh>();
    ReadCommon(r, *mesh);
    ReadList(r, path, "faces", ReadFace, [&](auto f) { mesh->AddFace(std::move(f)); });
    ReadList(r, path, "edges", ReadEdge, [&](auto e) { mesh->AddEdge(std::move(e)); });
    return mesh;
}

std::unique_ptr<VizWire> ReadWire(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "edges"});
    auto wire = std::make_unique<VizWire>();
    ReadCommon(r, *wire);
    ReadList(r, path, "edges", ReadEdge, [&](auto e) { wire->AddEdge(std::move(e)); });
    return wire;
}

std::unique_ptr<VizPointSet> ReadPointSet(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "points"});
    auto set = std::make_unique<VizPointSet>();
    ReadCommon(r, *set);
    // Each item is itself an array of numbers and not an element object, so ReadList, which passes
    // null items on, is not used: a null group is a fault here. The two scopes give the path down
    // to the group, and the index k completes it for a bad coordinate.
    if (const Json* groups = r.Array("points")) {
        PathScope inPoints(path, std::string("points"));
        for (std::size_t i = 0; i < groups->size(); ++i) {
            PathScope inGroup(path, i);
            const Json& group = (*groups)[i];
            if (!group.is_array())
                path.Fail("expected an array of coordinates");
            std::vector<float> points;
            points.reserve(group.size());
            for (std::size_t k = 0; k < group.size(); ++k) {
                const auto number = FiniteOf(group[k], kFloatLimit);
                if (!number)
                    path.FailAt(std::to_string(k), FloatExpected(group[k]));
                points.push_back(static_cast<float>(*number));
            }
            set->AddPointSet(std::move(points));
        }
    }
    return set;
}

std::unique_ptr<VizPMI> ReadPMI(const Json& value, Path& path)
{
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "mechanicalId", "type", "faces", "texts", "edges"});
    auto pmi = std::make_unique<VizPMI>();
    ReadCommon(r, *pmi);
    pmi->SetMechanicalID(r.String("mechanicalId"));
    pmi->SetPMIType(r.String("type"));
    ReadList(r, path, "faces", ReadFace, [&](auto f) { pmi->AddFace(std::move(f)); });
    ReadList(r, path, "texts", ReadText, [&](auto t) { pmi->AddText(std::move(t)); });
    ReadList(r, path, "edges", ReadEdge, [&](auto e) { pmi->AddEdge(std::move(e)); });
    return pmi;
}

template <class Collection>
std::unique_ptr<Collection> ReadCollection(const Json& value, Path& path)
{
    // Serves captures and views, which share their fields. Members are stored as names only;
    // nothing here checks that a name refers to anything.
    const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "name", "members", "active"});
    auto collection = std::make_unique<Collection>();
    ReadCommon(r, *collection);
    collection->SetName(r.String("name"));
    for (const std::wstring& member : r.Strings("members"))
        collection->AddMember(member);
    collection->SetActive(r.Bool("active", false));
    return collection;
}

// Takes a reader that ReadPMIContainer has already built, because the same object also carries the
// "mechanicalId" and "missing" fields handled there. Its "id" is a string, unlike the numeric id
// of the elements.
std::unique_ptr<SemanticPMI> ReadSemantic(const ObjectReader& r, Path& path)
{
    auto record = std::make_unique<SemanticPMI>();
    record->id = r.String("id");
    record->name = r.String("name");
    record->label = r.String("label");
    if (const Json* attributes = r.Object("attributes")) {
        PathScope inAttributes(path, std::string("attributes"));
        // Attribute names are free, so the members are walked directly and not through an
        // ObjectReader, which would need a fixed list. The name is converted like the value, and
        // faults in either are reported at the escaped name.
        for (const auto& item : attributes->items()) {
            const std::string segment = PointerSegment(item.key());
            if (!item.value().is_string())
                path.FailAt(segment, "expected a string");
            record->attributes[WideOf(item.key(), path, segment)] =
                WideOf(item.value().get_ref<const std::string&>(), path, segment);
        }
    }
    return record;
}

/// Reads the "key", "refId" and "missing" fields; true when the container is present.
bool ReadContainerHead(const ObjectReader& r, int& key, int& refId)
{
    key = r.RequiredInt("key");
    // The reference id defaults to the key, and Head() leaves it out when the two are equal.
    // {"key": 7} therefore gives 7 for both, and is written back without "refId".
    refId = r.Int("refId", key);
    return !r.Bool("missing", false);
}

template <class Map>
void RequireNewKey(const Map& map, int key, const Location& where)
{
    // Keys have to be unique within one kind of container. Each caller passes the map of its own
    // kind, so a visualization and a PMI container may both have key 5.
    if (map.count(key) != 0)
        where.FailAt("key", "duplicate key " + std::to_string(key));
}

// Reads one visualization container. The key is tested before the contents, so a duplicate is
// reported without reading any geometry.
void ReadVizContainer(const Json& value, Path& path, VizProductStructure& ps)
{
    const ObjectReader r(value, path,
                         {"key", "refId", "missing", "meshes", "dwMeshes", "wires", "dwWires", "pointSets", "dwPointSets"});
    int key = 0, refId = 0;
    const bool present = ReadContainerHead(r, key, refId);
    RequireNewKey(ps.GetAllVizContainers(), key, path);
    if (!present) {
        // A container marked missing is still added, as a null pointer under its key; the writer
        // turns such an entry back into "missing": true.
        ps.AddVizContainer(key, nullptr);
        return;
    }
    auto c = std::make_unique<VizContainer>(refId);
    ReadList(r, path, "meshes", ReadMesh, [&](auto m) { c->AddMesh(std::move(m)); });
    // The dw lists use the same item readers as the plain ones; only the true flag passed on to
    // the container differs. The writer fetches them through separate getters and puts them back
    // under their own names.
    ReadList(r, path, "dwMeshes", ReadMesh, [&](auto m) { c->AddMesh(std::move(m), true); });
    ReadList(r, path, "wires", ReadWire, [&](auto w) { c->AddWire(std::move(w)); });
    ReadList(r, path, "dwWires", ReadWire, [&](auto w) { c->AddWire(std::move(w), true); });
    ReadList(r, path, "pointSets", ReadPointSet, [&](auto p) { c->AddPointSet(std::move(p)); });
    ReadList(r, path, "dwPointSets", ReadPointSet, [&](auto p) { c->AddPointSet(std::move(p), true); });
    // The container is handed over only when it is complete. If an exception ends the reading
    // earlier, the unfinished container is destroyed with its unique_ptr, while containers added
    // before it stay in the product structure.
    ps.AddVizContainer(key, std::move(c));
}

// Follows the same steps as ReadVizContainer: head, duplicate test, null entry if missing,
// contents, then handover. The semantic records are read by hand because each needs a key and a
// duplicate test.
void ReadPMIContainer(const Json& value, Path& path, VizProductStructure& ps)
{
    const ObjectReader r(value, path,
                         {"key", "refId", "missing", "pmis", "captures", "views", "mrbDwMeshes", "mrbDwWires", "semantic"});
    int key = 0, refId = 0;
    const bool present = ReadContainerHead(r, key, refId);
    RequireNewKey(ps.GetAllVizPMIContainers(), key, path);
    if (!present) {
        ps.AddVizPMIContainer(key, nullptr);
        return;
    }
    auto c = std::make_unique<VizPMIContainer>(refId);
    ReadList(r, path, "pmis", ReadPMI, [&](auto p) { c->AddPMI(std::move(p)); });
    ReadList(r, path, "captures", ReadCollection<VizCapture>, [&](auto k) { c->AddCapture(std::move(k)); });
    ReadList(r, path, "views", ReadCollection<VizView>, [&](auto v) { c->AddView(std::move(v)); });
    ReadList(r, path, "mrbDwMeshes", ReadMesh, [&](auto m) { c->AddMRBDWMesh(std::move(m)); });
    ReadList(r, path, "mrbDwWires", ReadWire, [&](auto w) { c->AddMRBDWWire(std::move(w)); });
    if (const Json* records = r.Array("semantic")) {
        PathScope inSemantic(path, std::string("semantic"));
        for (std::size_t i = 0; i < records->size(); ++i) {
            PathScope inItem(path, i);
            const ObjectReader record(
                (*records)[i], path, {"mechanicalId", "id", "name", "label", "attributes", "missing"});
            const std::wstring mechanicalId = record.RequiredString("mechanicalId");
            // Tested against the container being filled, so the same id may occur again in another
            // container. The test comes before the record's other fields are read.
            if (c->GetSemanticPMIs().count(mechanicalId) != 0)
                path.FailAt("mechanicalId", "duplicate semantic record");
            // A record marked missing keeps its id with a null pointer, which the writer
            // distinguishes from a record with empty strings.
            c->AddSemanticPMI(mechanicalId, record.Bool("missing", false) ? nullptr : ReadSemantic(record, path));
        }
    }
    ps.AddVizPMIContainer(key, std::move(c));
}

void ReadPartContainer(const Json& value, Path& path, VizProductStructure& ps)
{
    const ObjectReader r(value, path, {"key", "refId", "missing", "brep"});
    int key = 0, refId = 0;
    const bool present = ReadContainerHead(r, key, refId);
    RequireNewKey(ps.GetAllVizPartContainers(), key, path);
    if (!present) {
        ps.AddVizPartContainer(key, nullptr);
        return;
    }
    auto c = std::make_unique<VizPartContainer>(refId);
    if (const Json* brep = r.Get("brep")) {
        PathScope inBRep(path, std::string("brep"));
        // If "brep" is present, it must be an object with all four counts; null or a partial set
        // is a fault. Without the field no counts are set, so zero counts and no counts remain
        // different.
        const ObjectReader counts(*brep, path, {"bodies", "faces", "edges", "vertices"});
        c->SetBRepCounts({counts.RequiredInt("bodies"), counts.RequiredInt("faces"), counts.RequiredInt("edges"),
                          counts.RequiredInt("vertices")});
    }
    ps.AddVizPartContainer(key, std::move(c));
}

template <class Read>
void ReadContainerList(const ObjectReader& r, Path& path, const char* key, VizProductStructure& ps, Read read)
{
    const Json* array = r.Array(key);
    if (array == nullptr)
        return;
    PathScope inKey(path, std::string(key));
    for (std::size_t i = 0; i < array->size(); ++i) {
        PathScope inItem(path, i);
        // Null items are not passed on as in ReadList. The reader refuses them, since an absent
        // container still needs its key and is written as an object such as {"key": 7, "missing":
        // true}.
        read((*array)[i], path, ps);
    }
}

} // namespace

// Each of the three lists may be absent and then adds nothing. The containers are added to
// whatever the product structure already holds, and their keys are checked against that too.
void ReadContainers(const Json& containers, VizProductStructure& ps, Path& path)
{
    const ObjectReader r(containers, path, {"visualization", "pmi", "part"});
    ReadContainerList(r, path, "visualization", ps, ReadVizContainer);
    ReadContainerList(r, path, "pmi", ps, ReadPMIContainer);
    ReadContainerList(r, path, "part", ps, ReadPartContainer);
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

/// Floats as the shortest decimal that reads back as the same float ("0.1", not "0.10000000149").
OrderedJson FloatsJson(const std::vector<float>& values)
{
    OrderedJson array = OrderedJson::array();
    char buffer[32];
    for (float value : values) {
        // to_chars without a format gives the shortest text that identifies the float. Reading it
        // back as a double gives the double nearest to that text, which dump() prints briefly.
        // Storing the float directly would widen its exact value and print digits such as
        // 0.10000000149011612.
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        // to_chars writes no terminating zero, so the characters up to result.ptr are copied into
        // a string before strtod reads them.
        array.push_back(std::strtod(std::string(buffer, result.ptr).c_str(), nullptr));
    }
    return array;
}

// The counterpart of ReadCommon. Zero and empty ids are left out. The other properties are written
// whenever the element reports having them, so an explicit "hidden": false or an entity id of 0 is
// kept.
void WriteCommon(const VizElement& element, OrderedJson& j)
{
    if (element.GetID() != 0)
        j["id"] = element.GetID();
    if (!element.GetVisualID().empty())
        j["visualId"] = Utf8Of(element.GetVisualID());
    if (element.HasColor()) {
        const RGBAColor c = element.GetColor();
        j["color"] = {c.r, c.g, c.b, c.a};
    }
    bool hidden = false;
    if (element.GetHidden(hidden))
        j["hidden"] = hidden;
    EntityId entity;
    if (element.GetEntityID(entity))
        j["entityId"] = entity.GetValue();
    RenderId render;
    if (element.Get3DRenderID(render))
        j["renderId"] = render.GetValue();
}

template <class T, class Write>
void WriteList(OrderedJson& j, const char* key, const std::vector<T*>& list, Write write)
{
    // An empty list produces no field, which the reader treats like an empty array. Null entries
    // are written as null and not skipped, so the items after them keep their index.
    if (list.empty())
        return;
    OrderedJson array = OrderedJson::array();
    for (const T* item : list)
        array.push_back(item != nullptr ? write(*item) : OrderedJson(nullptr));
    j[key] = std::move(array);
}

OrderedJson PolygonJson(const VizPolygon& polygon)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(polygon, j);
    // Written as the number of the enum value, in the 0 to 3 range that ReadPolygon accepts.
    j["type"] = static_cast<int>(polygon.GetPolygonType());
    j["indices"] = polygon.GetIndices();
    return j;
}

OrderedJson FaceJson(const VizFace& face)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(face, j);
    j["vertices"] = FloatsJson(face.GetVertices());
    // Left out when empty, since Floats() gives an empty vector for an absent field. The vertices
    // are written even when empty.
    if (!face.GetNormals().empty())
        j["normals"] = FloatsJson(face.GetNormals());
    WriteList(j, "polygons", face.GetPolygons(), PolygonJson);
    return j;
}

OrderedJson EdgeJson(const VizEdge& edge)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(edge, j);
    j["vertices"] = FloatsJson(edge.GetVertices());
    if (!edge.GetIndices().empty())
        j["indices"] = edge.GetIndices();
    j["lineType"] = edge.GetLineType();
    return j;
}

OrderedJson TextJson(const VizText& text)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(text, j);
    j["text"] = Utf8Of(text.GetText());
    j["font"] = Utf8Of(text.GetFontName());
    j["size"] = text.GetFontSize();
    double p[3];
    text.GetPosition(p);
    j["position"] = {p[0], p[1], p[2]};
    return j;
}

OrderedJson MeshJson(const VizMesh& mesh)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(mesh, j);
    WriteList(j, "faces", mesh.GetFaces(), FaceJson);
    WriteList(j, "edges", mesh.GetEdges(), EdgeJson);
    return j;
}

OrderedJson WireJson(const VizWire& wire)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(wire, j);
    WriteList(j, "edges", wire.GetEdges(), EdgeJson);
    return j;
}

OrderedJson PointSetJson(const VizPointSet& set)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(set, j);
    OrderedJson groups = OrderedJson::array();
    for (const std::vector<float>& group : set.GetPointSets())
        groups.push_back(FloatsJson(group));
    j["points"] = std::move(groups);
    return j;
}

OrderedJson PMIJson(const VizPMI& pmi)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(pmi, j);
    j["mechanicalId"] = Utf8Of(pmi.GetMechanicalID());
    if (!pmi.GetPMIType().empty())
        j["type"] = Utf8Of(pmi.GetPMIType());
    WriteList(j, "faces", pmi.GetFaces(), FaceJson);
    WriteList(j, "texts", pmi.GetTexts(), TextJson);
    WriteList(j, "edges", pmi.GetEdges(), EdgeJson);
    return j;
}

// Takes the common base of captures and views, so one function writes both. "active" appears only
// when true, because the reader assumes false.
OrderedJson CollectionJson(const VizPMICollection& collection)
{
    OrderedJson j = OrderedJson::object();
    WriteCommon(collection, j);
    j["name"] = Utf8Of(collection.GetName());
    OrderedJson members = OrderedJson::array();
    for (const std::wstring& member : collection.GetMemberList())
        members.push_back(Utf8Of(member));
    j["members"] = std::move(members);
    if (collection.IsActive())
        j["active"] = true;
    return j;
}

// Starts the object for any kind of container. Key 7 with reference id 3 gives {"key": 7, "refId":
// 3}; a null container gives {"key": 7, "missing": true}.
OrderedJson Head(int key, const AVizContainer* container)
{
    OrderedJson j = OrderedJson::object();
    j["key"] = key;
    if (container == nullptr)
        j["missing"] = true;
    else if (container->GetRefID() != key)
        j["refId"] = container->GetRefID();
    return j;
}

} // namespace

// A null container ends after the head, so its entry holds only the key and the missing mark. The
// lists follow in a fixed order, which OrderedJson keeps in the output.
OrderedJson VizContainerToJson(int key, const VizContainer* c)
{
    OrderedJson j = Head(key, c);
    if (c == nullptr)
        return j;
    WriteList(j, "meshes", c->GetMeshes(), MeshJson);
    WriteList(j, "dwMeshes", c->GetDWMeshes(), MeshJson);
    WriteList(j, "wires", c->GetWires(), WireJson);
    WriteList(j, "dwWires", c->GetDWWires(), WireJson);
    WriteList(j, "pointSets", c->GetPointSets(), PointSetJson);
    WriteList(j, "dwPointSets", c->GetDWPointSets(), PointSetJson);
    return j;
}

OrderedJson PMIContainerToJson(int key, const VizPMIContainer* c)
{
    OrderedJson j = Head(key, c);
    if (c == nullptr)
        return j;
    WriteList(j, "pmis", c->GetVizPMIs(), PMIJson);
    WriteList(j, "captures", c->GetCaptures(), CollectionJson);
    WriteList(j, "views", c->GetViews(), CollectionJson);
    WriteList(j, "mrbDwMeshes", c->GetVizMRBDWMeshes(), MeshJson);
    WriteList(j, "mrbDwWires", c->GetVizMRBDWWires(), WireJson);
    // The records are built in the order of the container's map. A null record gets the missing
    // mark in place of its fields, which is the form ReadPMIContainer reads as null.
    if (!c->GetSemanticPMIs().empty()) {
        OrderedJson records = OrderedJson::array();
        for (const auto& keyed : c->GetSemanticPMIs()) {
            OrderedJson record = OrderedJson::object();
            record["mechanicalId"] = Utf8Of(keyed.first);
            if (const SemanticPMI* s = keyed.second) {
                record["id"] = Utf8Of(s->id);
                record["name"] = Utf8Of(s->name);
                record["label"] = Utf8Of(s->label);
                OrderedJson attributes = OrderedJson::object();
                for (const auto& attribute : s->attributes)
                    attributes[Utf8Of(attribute.first)] = Utf8Of(attribute.second);
                record["attributes"] = std::move(attributes);
            } else {
                record["missing"] = true;
            }
            records.push_back(std::move(record));
        }
        j["semantic"] = std::move(records);
    }
    return j;
}

OrderedJson PartContainerToJson(int key, const VizPartContainer* c)
{
    OrderedJson j = Head(key, c);
    if (c != nullptr && c->HasBRep()) {
        const BRepCounts& counts = c->GetBRepCounts();
        // A braced list whose items are all pairs starting with a string becomes an object, here
        // with four members. The names must match those that ReadPartContainer requires.
        j["brep"] = {{"bodies", counts.bodies}, {"faces", counts.faces}, {"edges", counts.edges},
                     {"vertices", counts.vertices}};
    }
    return j;
}

// ---------------------------------------------------------------------------------------------
// Layout

std::string ArrayLines(const OrderedJson& array, std::size_t indent)
{
    // Puts each item on a line of its own, two spaces deeper than the indent, in the compact form
    // of dump(). The indent is that of the line holding the opening bracket, and the closing
    // bracket returns to it. The first line is not indented because the text follows a member
    // name.
    if (array.empty())
        return "[]";
    std::string text = "[";
    for (std::size_t i = 0; i < array.size(); ++i)
        text += (i == 0 ? "\n" : ",\n") + std::string(indent + 2, ' ') + array[i].dump();
    return text + "\n" + std::string(indent, ' ') + "]";
}

// Does the same for an object, but leaves the form of each value to the callback, which lets the
// caller choose the layout for the next level.
std::string ObjectLines(const OrderedJson& object, std::size_t indent,
                        const std::function<std::string(const OrderedJson&)>& value)
{
    if (object.empty())
        return "{}";
    std::string text = "{";
    bool first = true;
    for (const auto& item : object.items()) {
        // The name goes through dump() to get its quotes and escapes. The separator is placed
        // before each member, so no comma follows the last one.
        text += (first ? "\n" : ",\n") + std::string(indent + 2, ' ') + OrderedJson(item.key()).dump() + ": "
              + value(item.value());
        first = false;
    }
    return text + "\n" + std::string(indent, ' ') + "}";
}

// Breaks lines only in the outer levels, so that a container takes one line however much geometry
// it holds. The text ends with a newline.
std::string LayoutDocument(const OrderedJson& document)
{
    return ObjectLines(document, 0, [](const OrderedJson& member) {
        // The empty test has to come before front(), which needs an item. Arrays of objects get
        // one line per item, while an array of plain values such as [1, 2, 3] stays on the line of
        // its name.
        if (member.is_array() && !member.empty() && member.front().is_object())
            return ArrayLines(member, 2);
        if (member.is_object())
            return ObjectLines(member, 2, [](const OrderedJson& inner) {
                // Members of a second-level object sit at indent 4, so the items of their arrays
                // start at 6. Anything deeper is written compactly by dump().
                return inner.is_array() ? ArrayLines(inner, 4) : inner.dump();
            });
        return member.dump();
    }) + "\n";
}

} // namespace VizBridgeZolQex::detail
