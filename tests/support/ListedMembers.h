#pragma once
// The family members as the family lists declare them, for tests that go over every member of
// a kind: a member added to a list is tested, or found missing from a test's table, without a
// hand-kept list of names.
#include <string>

#include "commands/policy/PolicyCommands.h"

namespace support {

/// Names a row type as a value, for a generic visitor.
template <class Row>
struct RowOf {
  using type = Row;
};

/// Calls visit(RowOf<Row>{}, module, className) for every family member of the lists, in their
/// order: the root module's (module "QEX"), then each format module's ("QEX.Policy.Export.Orlo").
template <class Visit>
void ForEachListedMember(Visit&& visit) {
  // The rows are named as their lists name them, inside Tarv::Qex.
  using namespace Tarv::Qex;
  std::string module = "QEX";
#define QEX_LISTED_MODULE(Branch, Abbrev, description, shortName, ...) \
  module = "QEX.Policy." #Branch "." shortName;                        \
  __VA_ARGS__
#define QEX_LISTED_MEMBER(Exportness, Class, Template, Row) visit(RowOf<Row>{}, module, #Class);
#define QEX_LIST_MEMBER QEX_LISTED_MEMBER
#include "commands/RootCommands.def"
#define QEX_LIST_MODULE QEX_LISTED_MODULE
#define QEX_LIST_MEMBER QEX_LISTED_MEMBER
#include "commands/policy/ExportFormats.def"
#define QEX_LIST_MODULE QEX_LISTED_MODULE
#define QEX_LIST_MEMBER QEX_LISTED_MEMBER
#include "commands/policy/ImportFormats.def"
#define QEX_LIST_MODULE QEX_LISTED_MODULE
#define QEX_LIST_MEMBER QEX_LISTED_MEMBER
#include "commands/policy/ModelerFormats.def"
#undef QEX_LISTED_MODULE
#undef QEX_LISTED_MEMBER
}

}  // namespace support
