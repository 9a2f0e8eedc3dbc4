/*
 * Grows a JSON tree from a stream of events, with a stack of pointers to the containers still
 * open.
 */
#include "ZOLVizQex/JsonTreeBuilder.h"

#include <utility>

namespace VizBridgeZolQex::detail {

Json* JsonTreeBuilder::Place(Json&& value) {
  if (!m_started) {
    m_started = true;
    m_root = std::move(value);
    return &m_root;
  }
  Json& open = *m_open.back();
  if (open.is_array()) {
    // This may move the array's earlier elements; they are closed by now, so the stack holds no
    // pointer to them.
    open.push_back(std::move(value));
    return &open.back();
  }
  *m_member = std::move(value);
  return m_member;
}

void JsonTreeBuilder::Scalar(Json value) { Place(std::move(value)); }

void JsonTreeBuilder::StartObject() { m_open.push_back(Place(Json::object())); }

void JsonTreeBuilder::StartArray() { m_open.push_back(Place(Json::array())); }

bool JsonTreeBuilder::Key(std::string& key) {
  // The null holds the member's place until Place overwrites it; a duplicate key changes nothing.
  const auto added = m_open.back()->emplace(std::move(key), nullptr);
  if (!added.second) return false;
  m_member = &added.first.value();
  return true;
}

}  // namespace VizBridgeZolQex::detail
