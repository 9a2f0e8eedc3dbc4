/*
 * Converts between a VizProductStructure and its JSON document, as text or as a file. Reading
 * parses the whole text into a tree and fills the structure in a fixed order: properties, missing
 * files, containers, reference rows, then instances, which look up both containers and rows.
 * Faults travel as exceptions inside the reader and end as an error text with a null result.
 * Writing first gathers one reference row per ID from the instance tree, then writes each instance
 * with only what differs from its row. Both directions walk the tree with explicit stacks, so its
 * depth is not bound by the native one.
 */
#include "ZOLVizQex/ProductStructureDocument.h"

#include "TarvCore/FilePath.h"
#include "TarvCore/Utf.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace VizBridgeZolQex {

using detail::DocumentError;
using detail::Json;
using detail::Location;
using detail::ObjectReader;
using detail::OrderedJson;
using detail::Path;
using detail::PathScope;

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

/// What a reference row gives every instance with its ID, unless the instance says otherwise.
struct ReferenceRow {
    std::wstring name;
    bool part = false;
    // An empty optional says that there is no link; a special number could be mistaken for a key.
    std::optional<int> visualization;
    std::optional<int> pmi;
    std::optional<int> partData;
};

/// Where an instance sits: its index in its parent's list, the parent's record and its JSON.
struct Visited {
    // Position of the parent's record in the visited list, or -1 for a root.
    std::ptrdiff_t parent;
    std::size_t index;
    // Borrowed from the parsed document, which has to stay alive and unchanged during the walk.
    const Json* node;
};

/// The JSON pointer of an instance and its path of names, rebuilt from the visited records only
/// when an error needs them (the fault's text shows both shortened when they are long).
class InstanceLocation : public Location {
public:
    // The list is held by reference and may go on growing; the index still finds the right record.
    InstanceLocation(const std::vector<Visited>& visited, std::size_t self) : m_visited(visited), m_self(self) {}
    std::string Pointer() const override
    {
        std::string pointer = "/instances";
        bool first = true;
        for (const Visited* record : Chain()) {
            // For the second child of the first child of the third root this builds
            // "/instances/2/children/0/children/1".
            pointer += (first ? "/" : "/children/") + std::to_string(record->index);
            first = false;
        }
        return pointer;
    }
    /// "in instance "Pump/Rotor/Impeller.1" at "; an instance without a name as a string
    /// shows as its index in brackets.
    std::string Context() const override
    {
        std::string names;
        for (const Visited* record : Chain()) {
            if (!names.empty())
                names += '/';
            const Json& node = *record->node;
            // The reader also asks for the context of a node it refuses as no object, so the
            // lookup is guarded by the kind.
            const auto name = node.is_object() ? node.find("name") : node.end();
            if (node.is_object() && name != node.end() && name->is_string())
                names += name->get_ref<const std::string&>();
            else
                names += "[" + std::to_string(record->index) + "]";
        }
        // Going through Json adds the quotes and escapes quotes or control characters within the
        // names.
        return "in instance " + Json(names).dump() + " at ";
    }

private:
    /// The records from the root down to this instance.
    std::vector<const Visited*> Chain() const
    {
        std::vector<const Visited*> chain;
        // A parent is recorded before its children, so the index falls at each step and the loop
        // must reach -1.
        for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(m_self); at >= 0; at = m_visited[static_cast<std::size_t>(at)].parent)
            chain.push_back(&m_visited[static_cast<std::size_t>(at)]);
        // Gathered from the instance upwards, hence turned round to run from the root down.
        return std::vector<const Visited*>(chain.rbegin(), chain.rend());
    }

    const std::vector<Visited>& m_visited;
    std::size_t m_self;
};

std::unordered_map<std::uint64_t, ReferenceRow> ReadReferences(const ObjectReader& top, Path& path)
{
    std::unordered_map<std::uint64_t, ReferenceRow> rows;
    const Json* references = top.Array("references");
    // Without the field the table is empty, and instances have only their own fields to go by.
    if (references == nullptr)
        return rows;
    PathScope inReferences(path, std::string("references"));
    for (std::size_t i = 0; i < references->size(); ++i) {
        PathScope inItem(path, i);
        const ObjectReader r((*references)[i], path, {"id", "name", "part", "visualization", "pmi", "partData"});
        const std::uint64_t id = r.RequiredUnsigned("id");
        ReferenceRow row;
        row.name = r.String("name");
        row.part = r.Bool("part", false);
        row.visualization = r.OptionalInt("visualization");
        row.pmi = r.OptionalInt("pmi");
        row.partData = r.OptionalInt("partData");
        // A second row with the same ID is refused, not merged: emplace leaves the first in place
        // and returns false.
        if (!rows.emplace(id, std::move(row)).second)
            path.FailAt("id", "duplicate reference " + std::to_string(id));
    }
    return rows;
}

template <class Map>
typename Map::mapped_type Linked(const Map& map, std::optional<int> key, const char* field, const char* kind,
                                 const Location& where)
{
    // The caller has settled between own field and row; an empty key here means that the instance
    // has no such container.
    if (!key)
        return nullptr;
    const auto found = map.find(*key);
    // A dangling key is a fault, so a document cannot load with a link silently lost.
    if (found == map.end())
        where.FailAt(field, std::string("no ") + kind + " container with key " + std::to_string(*key));
    return found->second;
}

void ReadTransform(const ObjectReader& r, VizPSEntry& entry)
{
    const Json* value = r.Get("transform");
    // Only absence is accepted here. A null value goes on to ObjectReader, which wants an object.
    if (value == nullptr)
        return;
    class Nested : public Location {
    public:
        // Holds the outer location by reference; it belongs to the instance being read and
        // outlives this call.
        explicit Nested(const Location& outer) : m_outer(outer) {}
        std::string Pointer() const override { return m_outer.Pointer() + "/transform"; }
        std::string Context() const override { return m_outer.Context(); }

    private:
        const Location& m_outer;
    } where(r.Where());
    const ObjectReader t(*value, where, {"affine", "translation"});
    ZOLVizCore::VizTransf transformation;
    if (const Json* rows = t.Array("affine")) {
        if (rows->size() != 3)
            where.FailAt("affine", "expected three rows of three numbers");
        double affine[3][3];
        for (std::size_t i = 0; i < 3; ++i) {
            const Json& row = (*rows)[i];
            // Tested row by row, so that the pointer names the bad one, such as
            // "transform/affine/1".
            if (!row.is_array() || row.size() != 3)
                where.FailAt("affine/" + std::to_string(i), "expected three numbers");
            for (std::size_t k = 0; k < 3; ++k) {
                const auto number = detail::FiniteOf(row[k], std::numeric_limits<double>::max());
                if (!number)
                    where.FailAt("affine/" + std::to_string(i) + "/" + std::to_string(k), "expected a number");
                affine[i][k] = *number;
            }
        }
        // Reached only with nine good numbers. Without "affine" the transformation keeps the
        // affine part it was constructed with.
        transformation.SetAffine(affine);
    }
    // Zeros stand when "translation" is missing, because Point then writes nothing.
    double translation[3] = {0, 0, 0};
    t.Point("translation", translation);
    transformation.SetTranslation(translation);
    entry.SetTransformation(transformation);
}

void ReadInstanceFields(const ObjectReader& r, const std::unordered_map<std::uint64_t, ReferenceRow>& references,
                        VizProductStructure& ps, VizPSEntry& entry)
{
    entry.SetInstanceName(r.RequiredString("name"));
    // Read early, since the row found by this ID gives the defaults for the name, the part flag
    // and the three links.
    const std::uint64_t id = r.RequiredUnsigned("id");
    entry.SetID(id);
    static const ReferenceRow kNoRow;
    const auto found = references.find(id);
    // Both branches are const lvalues, so the reference binds to the row itself without a copy;
    // the static empty row outlives the call.
    const ReferenceRow& row = found != references.end() ? found->second : kNoRow;
    entry.SetReferenceName(r.String("referenceName", row.name));
    entry.SetPart(r.Bool("part", row.part));
    // An instance's own link wins over its reference row; null says it has no such container.
    const auto key = [&r](const char* field, const std::optional<int>& fallback) -> std::optional<int> {
        // Null is sorted out before OptionalInt, which takes integers only. With 2 in the row:
        // absent gives 2, null gives none, 5 gives 5.
        const Json* own = r.Get(field);
        if (own == nullptr)
            return fallback;
        if (own->is_null())
            return std::nullopt;
        return r.OptionalInt(field);
    };
    // The containers must already be in `ps`, or each key would look dangling.
    entry.SetVizContainer(Linked(ps.GetAllVizContainers(), key("visualization", row.visualization), "visualization",
                                 "visualization", r.Where()));
    entry.SetVizPMIContainer(Linked(ps.GetAllVizPMIContainers(), key("pmi", row.pmi), "pmi", "PMI", r.Where()));
    entry.SetVizPartContainer(Linked(ps.GetAllVizPartContainers(), key("partData", row.partData), "partData", "part",
                                     r.Where()));
    // Set only when given, so that "not stated" stays distinct from false; the writer asks
    // GetHidden for that difference.
    if (r.Get("hidden") != nullptr)
        entry.SetHidden(r.Bool("hidden", false));
    entry.SetSuppressed(r.Bool("suppressed", false));
    if (auto color = r.Color("color")) {
        // A fourth component is the instance's alpha, as the "alpha" field gives it.
        const std::uint8_t alpha = color->a;
        // The colour is stored without its alpha, which goes through SetAlpha on its own.
        color->a = 0;
        entry.SetColor(*color);
        // A colour of three components comes back with alpha 255. The array's size shows that
        // nobody gave it, and the entry's alpha is then left unset.
        if (r.Get("color")->size() == 4)
            entry.SetAlpha(alpha);
    }
    // Placed after the colour, so an explicit "alpha" replaces a fourth colour component.
    if (const Json* alpha = r.Get("alpha")) {
        const auto value = detail::UnsignedOf(*alpha);
        // The range is checked on the wide value: narrowed first, 256 would turn into 0 and pass.
        if (!value || *value > 255)
            r.Where().FailAt("alpha", "expected an integer from 0 to 255");
        entry.SetAlpha(static_cast<std::uint8_t>(*value));
    }
    ReadTransform(r, entry);
    entry.SetVisualID(r.String("visualId"));
    // Unset IDs stay unset on the entry, so that writing can leave the field out.
    if (auto render = r.OptionalUnsigned("renderId"))
        entry.Set3DRenderID(ZOLVizCore::RenderId(*render));
    if (auto entity = r.OptionalUnsigned("entityId"))
        entry.SetEntityID(ZOLVizCore::EntityId(*entity));
}

/// Reads the instance tree with an explicit stack, so that depth costs no native stack.
void ReadInstances(const Json& instances, const std::unordered_map<std::uint64_t, ReferenceRow>& references,
                   VizProductStructure& ps)
{
    // An instance still to be read. It carries its parent twice: the entry to be attached to, and
    // the record that fault locations follow.
    struct Pending {
        const Json* node;
        VizPSEntry* parent;
        std::ptrdiff_t parentRecord;
        std::size_t index;
    };
    // Grows by one for each node, null ones included, and is never shortened, as pending children
    // refer to it by index.
    std::vector<Visited> visited;
    std::vector<Pending> pending;
    // Reverse order on the stack means forward order off it: for roots A and B, A is read, then
    // A's subtree, then B.
    for (std::size_t i = instances.size(); i-- > 0;)
        pending.push_back({&instances[i], nullptr, -1, i});
    while (!pending.empty()) {
        // Copied out, since both pop_back and the later pushes would invalidate a reference.
        const Pending item = pending.back();
        pending.pop_back();
        const std::size_t record = visited.size();
        visited.push_back({item.parentRecord, item.index, item.node});
        // Built after the push, so that the record it refers to exists.
        const InstanceLocation where(visited, record);

        VizPSEntry* entry = nullptr;
        // A null in the list makes no entry but is attached below as a null pointer, which keeps
        // the positions of its siblings.
        if (!item.node->is_null()) {
            const ObjectReader r(*item.node, where,
                                 {"name", "id", "referenceName", "part", "visualization", "pmi", "partData", "hidden",
                                  "suppressed", "color", "alpha", "transform", "visualId", "renderId", "entityId",
                                  "children"});
            entry = ps.CreateEntry();
            ReadInstanceFields(r, references, ps, *entry);
            // "children": null is the same as no children.
            const Json* children = r.Get("children");
            if (children != nullptr && !children->is_null())
                children = r.Array("children");
            else
                children = nullptr;
            // These items keep the raw entry pointer, so creating more entries must not move this
            // one.
            if (children != nullptr)
                for (std::size_t i = children->size(); i-- > 0;)
                    pending.push_back({&(*children)[i], entry, static_cast<std::ptrdiff_t>(record), i});
        }
        // Attached when popped, which is in document order among siblings.
        if (item.parent != nullptr)
            item.parent->AddChild(entry);
        else
            ps.AddRoot(entry);
    }
}

std::unique_ptr<VizProductStructure> ReadDocument(const Json& document, const std::wstring& sourceName)
{
    Path path;
    // Unknown top-level fields are refused here, before the format is looked at.
    const ObjectReader top(document, path,
                           {"format", "formatVersion", "properties", "missingFiles", "references", "containers",
                            "instances"});
    if (top.Get("format") == nullptr || top.String("format") != L"qexps")
        path.FailAt("format", "expected \"qexps\" (not a product-structure document)");
    if (top.RequiredInt("formatVersion") != detail::kFormatVersion)
        path.FailAt("formatVersion", "unsupported version (expected 1)");

    auto ps = std::make_unique<VizProductStructure>();
    // Set before the properties are read, so that a "fileName" in the document replaces it and its
    // absence leaves the source's name.
    ps->SetProperty(DocumentProperty::FileName, sourceName);
    if (const Json* properties = top.Get("properties")) {
        PathScope inProperties(path, std::string("properties"));
        const ObjectReader r(*properties, path,
                             {"productName", "formatType", "author", "organization", "version", "documentUnits",
                              "sourceSystem", "comment", "fileName", "units", "configurationName"});
        // Relies on the property values running from 0 to Count - 1. A new property also needs its
        // key in the list above, or a document that has it is refused.
        for (int i = 0; i < static_cast<int>(DocumentProperty::Count); ++i) {
            const auto property = static_cast<DocumentProperty>(i);
            const char* key = VizProductStructure::PropertyKey(property);
            // Testing for presence keeps an absent key from overwriting a value already set, above
            // all the file name.
            if (r.Get(key) != nullptr)
                ps->SetProperty(property, r.String(key));
        }
    }
    for (const std::wstring& file : top.Strings("missingFiles"))
        ps->AddMissingFile(file);
    // Must come before the instances, which resolve their links against the containers in the
    // structure.
    if (const Json* containers = top.Get("containers")) {
        PathScope inContainers(path, std::string("containers"));
        detail::ReadContainers(*containers, *ps, path);
    }
    const auto references = ReadReferences(top, path);
    const Json* instances = top.Array("instances");
    // The field must be there, but an empty array is accepted and gives a structure without roots.
    if (instances == nullptr)
        path.Fail("missing field \"instances\"");
    ReadInstances(*instances, references, *ps);
    return ps;
}

// Bytes of the document that are no UTF-8 (a parse error quotes them) show as U+FFFD.
std::wstring Widen(const std::string& text) { return TarvCore::Utf::WideFromUtf8(text); }

/// The error's text; when its message says what was expected, also what the document holds there.
std::string WithWhatWasFound(const DocumentError& fault, const Json& document)
{
    std::string text = fault.what();
    // rfind with position 0 tests for the prefix only. Other messages, such as a missing field,
    // gain nothing from a look at the value.
    if (fault.Message().rfind("expected ", 0) != 0)
        return text;
    try {
        // The fault's pointer leads back to the offending value; at() throws when the path leads
        // nowhere, and the plain text is then used.
        return text + ", found " + detail::FoundText(document.at(Json::json_pointer(fault.Pointer())));
    } catch (const Json::exception&) {
        return text; // nothing there: the value is missing, not of another kind
    }
}

/// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string PlainMessage(const std::exception& error)
{
    const std::string message = error.what();
    const std::size_t tag = message.find("] ");
    // Cuts after the first "] ", and only behind the known prefix, so a message that merely
    // contains a bracket stays whole.
    return message.rfind("[json.exception.", 0) == 0 && tag != std::string::npos ? message.substr(tag + 2) : message;
}

// ---------------------------------------------------------------------------------------------
// Writing

template <class Map>
std::unordered_map<const void*, int> KeysOf(const Map& map)
{
    // The structure's maps turned round, from container address to key. Plain addresses let one
    // helper serve the three container types.
    std::unordered_map<const void*, int> keys;
    // Null containers are left out: an instance without a container has a null pointer too and
    // would otherwise be given such a key.
    for (const auto& keyed : map)
        if (keyed.second != nullptr)
            keys.emplace(keyed.second, keyed.first); // the first key wins for a shared container
    return keys;
}

/// Writes the instance tree and the reference rows it implies.
class InstanceWriter {
public:
    explicit InstanceWriter(const VizProductStructure& ps)
        : m_vizKeys(KeysOf(ps.GetAllVizContainers())), m_pmiKeys(KeysOf(ps.GetAllVizPMIContainers())),
          m_partKeys(KeysOf(ps.GetAllVizPartContainers()))
    {
        // The first instance with an ID defines its reference row; later ones that differ say so inline.
        std::vector<const VizPSEntry*> stack(ps.GetChildren().rbegin(), ps.GetChildren().rend());
        // Walks depth first in document order, thanks to the reversed pushes, so "first" means
        // first in the written document.
        while (!stack.empty()) {
            const VizPSEntry* entry = stack.back();
            stack.pop_back();
            if (entry == nullptr)
                continue;
            // RowOf needs the three key maps, which the initializer list has filled by now.
            // emplace succeeds once per ID, so each ID enters the order once.
            if (m_rows.emplace(entry->GetID(), RowOf(*entry)).second)
                m_order.push_back(entry->GetID());
            stack.insert(stack.end(), entry->GetChildren().rbegin(), entry->GetChildren().rend());
        }
    }

    OrderedJson References() const
    {
        OrderedJson rows = OrderedJson::array();
        // The hash map has no useful order; m_order makes the rows follow the first appearance of
        // their IDs and the output repeatable.
        for (std::uint64_t id : m_order) {
            const Row& row = m_rows.at(id);
            OrderedJson j = OrderedJson::object();
            j["id"] = id;
            j["name"] = detail::Utf8Of(row.name);
            // Values equal to the reader's defaults are left out: no "part" reads as false, no
            // link field as no container.
            if (row.part)
                j["part"] = true;
            if (row.visualization)
                j["visualization"] = *row.visualization;
            if (row.pmi)
                j["pmi"] = *row.pmi;
            if (row.partData)
                j["partData"] = *row.partData;
            rows.push_back(std::move(j));
        }
        return rows;
    }

    /// Appends the "instances" array: one instance per line, children nested in order.
    void Instances(const std::vector<VizPSEntry*>& roots, std::string& out) const
    {
        // One open list and the child due next. The pointer refers to the entry's own list, so the
        // tree must not change during the writing.
        struct Frame {
            const std::vector<VizPSEntry*>* list;
            std::size_t next;
        };
        std::vector<Frame> stack{{&roots, 0}};
        out += "[";
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.list->size()) {
                // Can be true for the root list only, as an entry without children opens no list;
                // the result is then "[]" on one line.
                const bool empty = frame.list->empty();
                stack.pop_back();
                if (!empty) {
                    out += "\n";
                    Indent(stack.size() + 1, out);
                }
                // A child list also closes the object of its parent, which was left open when the
                // list began.
                out += stack.empty() ? "]" : "]}";
                continue;
            }
            const VizPSEntry* entry = (*frame.list)[frame.next];
            // Chooses the separator and moves on to the next child in one step, so the entry has
            // to be fetched before it.
            out += frame.next++ == 0 ? "\n" : ",\n";
            Indent(stack.size() + 1, out);
            // Written out as null, so that the reader restores the empty place in the list.
            if (entry == nullptr) {
                out += "null";
                continue;
            }
            std::string own = Fields(*entry).dump();
            if (entry->GetChildren().empty()) {
                out += own;
                continue;
            }
            own.pop_back(); // reopen the object for its children
            // {"name":"A","id":1} becomes {"name":"A","id":1,"children":[ and stays open until the
            // child list ends.
            out += own + (own.size() > 1 ? ",\"children\":[" : "\"children\":[");
            // The push may move the frames, so `frame` must not be used after it; the loop fetches
            // the top again.
            stack.push_back({&entry->GetChildren(), 0});
        }
    }

private:
    struct Row {
        std::wstring name;
        bool part;
        std::optional<int> visualization;
        std::optional<int> pmi;
        std::optional<int> partData;
    };

    static std::optional<int> KeyOf(const std::unordered_map<const void*, int>& keys, const void* container)
    {
        // A null container, or one that the structure does not list, finds no key and counts as no
        // link.
        const auto found = keys.find(container);
        return found == keys.end() ? std::nullopt : std::optional<int>(found->second);
    }

    // What this instance would put into a reference row. The constructor uses it to make the rows
    // and Fields to find the differences.
    Row RowOf(const VizPSEntry& entry) const
    {
        return {entry.GetReferenceName(), entry.IsPart(), KeyOf(m_vizKeys, entry.GetVizContainer()),
                KeyOf(m_pmiKeys, entry.GetVizPMIContainer()), KeyOf(m_partKeys, entry.GetVizPartContainer())};
    }

    // Indentation stops growing at a fixed depth, so that very deep trees stay linear in size.
    static void Indent(std::size_t depth, std::string& out) { out.append(2 * std::min<std::size_t>(depth, 32), ' '); }

    static void Link(OrderedJson& j, const char* field, const std::optional<int>& own, const std::optional<int>& row)
    {
        // Own 3 and row 3 write nothing; own 5 and row 3 write 5; no own link and row 3 write
        // null; own 5 and no row link write 5.
        if (own != row) {
            if (own)
                j[field] = *own;
            else
                j[field] = nullptr; // this instance has none although its reference row has one
        }
    }

    OrderedJson Fields(const VizPSEntry& entry) const
    {
        OrderedJson j = OrderedJson::object();
        j["name"] = detail::Utf8Of(entry.GetInstanceName());
        j["id"] = entry.GetID();
        // at() finds a row because the constructor visited each non-null entry. IDs must not
        // change between construction and writing.
        const Row& row = m_rows.at(entry.GetID());
        const Row own = RowOf(entry);
        // Left out when equal, as the reader falls back on the row for it.
        if (own.name != row.name)
            j["referenceName"] = detail::Utf8Of(own.name);
        if (own.part != row.part)
            j["part"] = own.part;
        Link(j, "visualization", own.visualization, row.visualization);
        Link(j, "pmi", own.pmi, row.pmi);
        Link(j, "partData", own.partData, row.partData);
        bool hidden = false;
        // The return value tells whether visibility was stated at all, so a stated false is
        // written too.
        if (entry.GetHidden(hidden))
            j["hidden"] = hidden;
        if (entry.IsSuppressed())
            j["suppressed"] = true;
        const ZOLVizCore::RGBAColor color = entry.GetColor();
        // Three components only: alpha has its own field and can be set without a colour.
        if (entry.HasColor())
            j["color"] = {color.r, color.g, color.b};
        if (entry.HasAlpha())
            j["alpha"] = color.a;
        // An identity is left out, and reading then leaves the entry's transformation untouched.
        if (!entry.GetTransformation().IsIdentity()) {
            double affine[3][3];
            double translation[3];
            entry.GetTransformation().GetAffine(affine);
            entry.GetTransformation().GetTranslation(translation);
            // In these nested lists nlohmann makes an object of the pairs that begin with a
            // string, and arrays of the rows of three numbers.
            j["transform"] = {{"affine",
                               {{affine[0][0], affine[0][1], affine[0][2]},
                                {affine[1][0], affine[1][1], affine[1][2]},
                                {affine[2][0], affine[2][1], affine[2][2]}}},
                              {"translation", {translation[0], translation[1], translation[2]}}};
        }
        if (!entry.GetVisualID().empty())
            j["visualId"] = detail::Utf8Of(entry.GetVisualID());
        ZOLVizCore::RenderId render;
        // Written only when the getter reports an ID, matching the reader, which sets it only when
        // the field is present.
        if (entry.Get3DRenderID(render))
            j["renderId"] = render.GetValue();
        ZOLVizCore::EntityId entity;
        if (entry.GetEntityID(entity))
            j["entityId"] = entity.GetValue();
        return j;
    }

    // Keyed by container address, so the writer is valid only while the structure keeps its
    // containers.
    std::unordered_map<const void*, int> m_vizKeys;
    std::unordered_map<const void*, int> m_pmiKeys;
    std::unordered_map<const void*, int> m_partKeys;
    // The row of each ID as its first instance defined it.
    std::unordered_map<std::uint64_t, Row> m_rows;
    std::vector<std::uint64_t> m_order;
};

void AppendMember(std::string& out, const char* key, const std::string& text)
{
    // Starts with a comma, so `out` must already hold a member; the "format" line sees to that.
    out += ",\n  \"" + std::string(key) + "\": " + text;
}

} // namespace

std::unique_ptr<VizProductStructure> ReadProductStructureText(const std::string& text, const std::wstring& sourceName,
                                                              std::wstring& error)
{
    try {
        const Json document = detail::ParseDocument(text);
        // A second try inside the first, because the handler needs the parsed document to say what
        // was found at the fault.
        try {
            return ReadDocument(document, sourceName);
        } catch (const DocumentError& fault) {
            error = sourceName + L": " + Widen(WithWhatWasFound(fault, document));
        }
    } catch (const DocumentError& fault) {
        error = sourceName + L": " + Widen(fault.what()); // a duplicate member, met while parsing
    } catch (const Json::exception& fault) {
        error = sourceName + L": " + Widen(PlainMessage(fault));
    } catch (const std::bad_alloc&) {
        error = sourceName + L": not enough memory to read the document";
    }
    // Reached after a failure only, with `error` filled. On success `error` is left as it was, so
    // callers must go by the pointer.
    return nullptr;
}

std::unique_ptr<VizProductStructure> ReadProductStructureFile(const std::wstring& path, std::wstring& error)
{
    // A NUL would end the name that the system sees: the file opened would be another one.
    if (path.find(L'\0') != std::wstring::npos) {
        std::wstring shown;
        // Shows each NUL as a backslash and a zero, so that the message displays the whole name.
        for (wchar_t c : path)
            shown += c == L'\0' ? std::wstring(L"\\0") : std::wstring(1, c);
        error = shown + L": the file name holds a NUL character";
        return nullptr;
    }
    const std::filesystem::path file = TarvCore::PathFromWide(path);
    std::error_code status;
    // The overload with an error code does not throw. A missing file passes both tests below and
    // is reported when opening fails.
    const std::filesystem::file_status kind = std::filesystem::status(file, status);
    if (std::filesystem::is_directory(kind)) {
        error = path + L": is a directory, not a document";
        return nullptr;
    }
    // Checked before opening: opening a pipe waits for a writer, a device may never end.
    if (std::filesystem::exists(kind) && !std::filesystem::is_regular_file(kind)) {
        error = path + L": is not a regular file (a device, a pipe or a socket)";
        return nullptr;
    }
    const auto tooLarge = [&path](std::uintmax_t size) {
        return path + L": holds " + (size > kMaxDocumentBytes ? L"more than " : L"") + std::to_wstring(kMaxDocumentBytes)
             + L" bytes, the most a document may hold";
    };
    const std::uintmax_t size = std::filesystem::file_size(file, status);
    // An early refusal that saves reading the file. When the size cannot be had, this is skipped
    // and the loop below enforces the limit.
    if (!status && size > kMaxDocumentBytes) {
        error = tooLarge(size);
        return nullptr;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = path + L": cannot be opened (missing or unreadable)";
        return nullptr;
    }
    // Read at most one byte beyond the limit, so that a file that grows while it is read (or a
    // name that now stands for something endless) cannot exhaust memory.
    std::string text;
    char buffer[65536];
    while (stream && text.size() <= kMaxDocumentBytes) {
        stream.read(buffer, sizeof buffer);
        // The last block is usually short and sets the fail state as well as end of file; gcount
        // tells how many bytes of the buffer are new.
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
    }
    // Tests bad() alone, since reaching the end of the file also sets the fail bit and is no error
    // here.
    if (stream.bad()) {
        error = path + L": cannot be read";
        return nullptr;
    }
    // Needed in spite of the earlier size check, which may have had no size or an outdated one.
    if (text.size() > kMaxDocumentBytes) {
        error = tooLarge(text.size());
        return nullptr;
    }
    // The path serves as the source name: it heads the error texts and is the file name when the
    // document gives none.
    return ReadProductStructureText(text, path, error);
}

std::string WriteProductStructureText(const VizProductStructure& ps)
{
    // The text is assembled by hand, which fixes the order of the members and the layout of the
    // lines.
    std::string out = "{\n  \"format\": \"qexps\",\n  \"formatVersion\": 1";
    OrderedJson properties = OrderedJson::object();
    for (int i = 0; i < static_cast<int>(DocumentProperty::Count); ++i) {
        const auto property = static_cast<DocumentProperty>(i);
        // The file name always: left out, it would read back as the path the document is read from.
        if (!ps.GetProperty(property).empty() || property == DocumentProperty::FileName)
            properties[VizProductStructure::PropertyKey(property)] = detail::Utf8Of(ps.GetProperty(property));
    }
    AppendMember(out, "properties", detail::ObjectLines(properties, 2, [](const OrderedJson& v) { return v.dump(); }));
    OrderedJson missing = OrderedJson::array();
    for (const std::wstring& file : ps.GetMissingFiles())
        missing.push_back(detail::Utf8Of(file));
    AppendMember(out, "missingFiles", missing.dump());

    // Gathers the rows from the whole tree at once, so that they can be written ahead of the
    // instances that lean on them.
    const InstanceWriter instances(ps);
    AppendMember(out, "references", detail::ArrayLines(instances.References(), 2));

    OrderedJson containers = OrderedJson::object();
    // Each list is made before its loop, so a kind without containers still shows as an empty
    // array.
    containers["visualization"] = OrderedJson::array();
    for (const auto& keyed : ps.GetAllVizContainers())
        containers["visualization"].push_back(detail::VizContainerToJson(keyed.first, keyed.second));
    containers["pmi"] = OrderedJson::array();
    for (const auto& keyed : ps.GetAllVizPMIContainers())
        containers["pmi"].push_back(detail::PMIContainerToJson(keyed.first, keyed.second));
    containers["part"] = OrderedJson::array();
    for (const auto& keyed : ps.GetAllVizPartContainers())
        containers["part"].push_back(detail::PartContainerToJson(keyed.first, keyed.second));
    AppendMember(out, "containers",
                 detail::ObjectLines(containers, 2, [](const OrderedJson& list) { return detail::ArrayLines(list, 4); }));

    out += ",\n  \"instances\": ";
    // Appends straight to the output instead of building one JSON tree, whose dump would recurse
    // once per level.
    instances.Instances(ps.GetChildren(), out);
    out += "\n}\n";
    return out;
}

bool WriteProductStructureFile(const VizProductStructure& ps, const std::wstring& path, std::wstring& error)
{
    // Produced before the file is opened, so that an exception during the conversion leaves an
    // existing file untouched.
    const std::string text = WriteProductStructureText(ps);
    // Binary mode keeps the line ends as they were built; trunc discards the old content.
    std::ofstream stream(TarvCore::PathFromWide(path), std::ios::binary | std::ios::trunc);
    if (!stream) {
        error = path + L": cannot be written (the folder is missing or not writable)";
        return false;
    }
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered rest, which can fail on a full disk, so the stream is tested
    // after it and not just after write.
    stream.close();
    if (!stream) {
        error = path + L": writing failed";
        return false;
    }
    return true;
}

} // namespace VizBridgeZolQex
