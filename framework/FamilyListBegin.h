// No include guard: opens one reading of a family list (an X-macro .def file), which includes
// it after its row kinds, as FamilyListEnd.h at its end.
//
// A family list holds one row per member or per format module. Its row kinds (the macros of
// the list's *Rows.h) expand into four context macros, which the file that reads the list
// defines for what it builds from it, right before including the list:
//
//   QEX_LIST_MODULE(Branch, Abbrev, description, shortName, members...)
//       a format module "QEX_Policy_<Branch>_<Abbrev>_Options_Commands" holding the members
//       (variadic: a row's definition may hold commas)
//   QEX_LIST_MEMBER(Exportness, Class, Template, Row)
//       a family member: the class Class, whose body is Template<Class, Row>; Exportness is
//       Exported or Internal
//   QEX_LIST_ROW(...)
//       the definition of a row (a struct), which only the declaring header keeps
//   QEX_LIST_COMMAND(Exportness, Class)
//       a command of its own header, listed for its place in the module's registrations;
//       Exportness says what the header declares
//
// What the reader leaves undefined does nothing, but for QEX_LIST_MODULE, which stands for its
// members. The list's end undefines all four, so that each reading defines its own:
//
//   #define QEX_LIST_MEMBER(Exportness, Class, Template, Row) RegisterCommand<Class>(module);
//   #include "commands/policy/ImportFormats.def"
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
#define QEX_LIST_COMMAND(Exportness, Class)
#endif
