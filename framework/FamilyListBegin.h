// No include guard: opens one use of the family lists (the X-macro .def files).
//
// A family list holds one row per member or per format module. Its row kinds (the macros of
// the list's *Rows.h) expand into four context macros, which the file that includes the list
// defines for what it builds from it, before including this header:
//
//   QEX_LIST_MODULE(Branch, Abbrev, description, shortName, members...)
//       a format module "QEX_Policy_<Branch>_<Abbrev>_Options_Commands" holding the members
//       (variadic: a row's definition may hold commas)
//   QEX_LIST_MEMBER(Exportness, Class, Template, Row)
//       a family member: the class Class, whose body is Template<Class, Row>; Exportness is
//       Exported or Internal
//   QEX_LIST_ROW(...)
//       the definition of a row (a struct), which only the declaring header keeps
//   QEX_LIST_COMMAND(Class)
//       a command of its own header, listed for its place in the module's registrations
//
// What the file leaves undefined does nothing, but for QEX_LIST_MODULE, which stands for its
// members. FamilyListEnd.h closes the use. A comment keeps the list's include apart from this
// one, so that sorting the includes of a block cannot put the list before its defaults.
//
//   #define QEX_LIST_MEMBER(Exportness, Class, Template, Row) RegisterCommand<Class>(module);
//   #include "framework/FamilyListBegin.h"
//   // The list, after its defaults:
//   #include "commands/policy/ImportFormats.def"
//   #include "framework/FamilyListEnd.h"
#ifndef QEX_LIST_MODULE
#define QEX_LIST_MODULE(Branch, Abbrev, description, shortName, ...) __VA_ARGS__
#endif
#ifndef QEX_LIST_MEMBER
#define QEX_LIST_MEMBER(Exportness, Class, Template, Row)
#endif
#ifndef QEX_LIST_ROW
#define QEX_LIST_ROW(...)
#endif
#ifndef QEX_LIST_COMMAND
#define QEX_LIST_COMMAND(Class)
#endif
