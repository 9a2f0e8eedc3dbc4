/*
 * Turns ordered JSON into text. LayoutDocument passes the document to ObjectLines with a function
 * that picks each member's layout, calling ArrayLines or ObjectLines again; what these don't
 * split, dump() writes on one line. The indent passed down is the column of the closing bracket,
 * with the contents two blanks deeper.
 */
#include <functional>

#include "ZOLVizQex/DocumentJson.h"

namespace VizBridgeZolQex::detail {

// ---------------------------------------------------------------------------------------------
// Layout

std::string ArrayLines(const OrderedJson& array, std::size_t indent) {
  if (array.empty()) return "[]";
  std::string text = "[";
  for (std::size_t i = 0; i < array.size(); ++i)
    text += (i == 0 ? "\n" : ",\n") + std::string(indent + 2, ' ') + array[i].dump();
  return text + "\n" + std::string(indent, ' ') + "]";
}

std::string ObjectLines(const OrderedJson& object, std::size_t indent,
                        const std::function<std::string(const OrderedJson&)>& value) {
  if (object.empty()) return "{}";
  std::string text = "{";
  bool first = true;
  for (const auto& item : object.items()) {
    text += (first ? "\n" : ",\n") + std::string(indent + 2, ' ') + OrderedJson(item.key()).dump() + ": " +
            value(item.value());
    first = false;
  }
  return text + "\n" + std::string(indent, ' ') + "}";
}

std::string LayoutDocument(const OrderedJson& document) {
  return ObjectLines(document, 0,
                     [](const OrderedJson& member) {
                       // The emptiness test must precede front(), which is undefined on an empty
                       // array. A top-level [1,2,3] stays on one line, while an array inside an
                       // object member is split whatever it holds.
                       if (member.is_array() && !member.empty() && member.front().is_object())
                         return ArrayLines(member, 2);
                       if (member.is_object())
                         return ObjectLines(member, 2, [](const OrderedJson& inner) {
                           return inner.is_array() ? ArrayLines(inner, 4) : inner.dump();
                         });
                       return member.dump();
                     }) +
         "\n";
}

}  // namespace VizBridgeZolQex::detail
