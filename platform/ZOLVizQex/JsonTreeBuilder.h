#pragma once
// Internal: builds a JSON tree from parser events, refusing a member name that its object
// already has, for the parts of a document that the streaming reader reads as trees.
#include <string>
#include <vector>

#include "ZOLVizQex/DocumentJson.h"

namespace VizBridgeZolQex::detail {

class JsonTreeBuilder {
 public:
  /// Builds one value into `root`.
  explicit JsonTreeBuilder(Json& root) : m_root(root) {}

  /// Adds a value where the tree is.
  void Scalar(Json value);
  void StartObject();
  void StartArray();
  /// False for what the tree refuses: a member name that its object already has.
  bool Key(std::string& key);
  /// Closes the innermost object or array.
  void End() { m_open.pop_back(); }
  /// True once the root value is complete.
  bool Done() const { return m_started && m_open.empty(); }

 private:
  /// Where the next value goes: the root, the end of the innermost array, or the member of the
  /// innermost object whose key came last.
  Json* Place(Json&& value);

  Json& m_root;
  std::vector<Json*> m_open;  // the open objects and arrays, innermost last
  Json* m_member = nullptr;   // the member that the last key made, waiting for its value
  bool m_started = false;
};

}  // namespace VizBridgeZolQex::detail
