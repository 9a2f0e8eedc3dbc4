#pragma once
/// The precondition that every command reading the loaded product structure shares: each way
/// the current document can lack one, with the command's refusal, as one table.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ScopedSession.h"

namespace support {

/// One way to lack a product structure (no session at all, or a session whose document holds
/// `content`) and the message of the std::runtime_error that refuses the command.
struct MissingProductStructure {
  std::optional<QexContentKind> content;
  const char* name;
  const char* message;
};

inline const MissingProductStructure kMissingProductStructures[] = {
    {std::nullopt, "no session", "QEXContent not found."},
    {QexContentKind::None, "no content", "QEXContent not found."},
    {QexContentKind::Foreign, "a content of another class", "QEXContent not found."},
    {QexContentKind::WithoutProductStructure, "a content without product structure",
     "QEXContent does not have a valid Product Structure."},
};

/// Calls `check(message)` once in each of the states of the table, the state set up around it.
template <class Check>
void ForEachMissingProductStructure(Check&& check) {
  for (const MissingProductStructure& row : kMissingProductStructures) {
    SCOPED_TRACE(row.name);
    std::optional<ScopedSession> session;
    if (row.content) session.emplace(*row.content);
    check(std::string(row.message));
  }
}

}  // namespace support
