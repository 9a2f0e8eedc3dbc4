/*
 * Turns ids and flags into the text used in call-log entries, so that the logging classes write
 * them alike. An invalid id becomes a dash instead of its number.
 */
#pragma once
// Internal: the texts of call-log entries.
#include <string>

#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/RenderId.h"

namespace TarvCore::detail {

inline std::string IdText(const ZOLVizCore::RenderId& id) {
  return id.IsValid() ? std::to_string(id.GetValue()) : std::string("-");
}

inline std::string IdText(const ZOLVizCore::EntityId& id) {
  return id.IsValid() ? std::to_string(id.GetValue()) : std::string("-");
}

inline const char* BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace TarvCore::detail
