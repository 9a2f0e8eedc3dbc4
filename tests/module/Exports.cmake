# The export check: the names that the module library exports (Linux: its dynamic symbols;
# Windows: the DLL's export table) against the rules of Exports.txt and those that the family
# lists give their members.
find_program(QEX_CXXFILT NAMES c++filt REQUIRED)
find_program(QEX_BASH NAMES bash REQUIRED)

set(QEX_FAMILY_LISTS
  ${PROJECT_SOURCE_DIR}/commands/RootCommands.def
  ${PROJECT_SOURCE_DIR}/commands/RootCommandRows.h
  ${PROJECT_SOURCE_DIR}/commands/policy/ExportFormats.def
  ${PROJECT_SOURCE_DIR}/commands/policy/ExportFormatRows.h
  ${PROJECT_SOURCE_DIR}/commands/policy/EnumOptionMembers.h
  ${PROJECT_SOURCE_DIR}/commands/policy/ImportFormats.def
  ${PROJECT_SOURCE_DIR}/commands/policy/ImportFormatRows.h
  ${PROJECT_SOURCE_DIR}/commands/policy/ModelerFormats.def
  ${PROJECT_SOURCE_DIR}/commands/policy/ModelerFormatRows.h
  ${PROJECT_SOURCE_DIR}/framework/FamilyListBegin.h
  ${PROJECT_SOURCE_DIR}/framework/FamilyListEnd.h)
set(QEX_EXPORT_RULES ${CMAKE_CURRENT_BINARY_DIR}/ExportRules.txt)
add_custom_command(
  OUTPUT ${QEX_EXPORT_RULES}
  COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DRULES=${CMAKE_CURRENT_LIST_DIR}/Exports.txt -DOUTPUT=${QEX_EXPORT_RULES}
          -P ${CMAKE_CURRENT_LIST_DIR}/FamilyExports.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Exports.txt ${CMAKE_CURRENT_LIST_DIR}/FamilyExports.rules.in
          ${CMAKE_CURRENT_LIST_DIR}/FamilyExports.cmake ${QEX_FAMILY_LISTS}
  COMMENT "Export rules of the family lists")
add_custom_target(qex_export_rules ALL DEPENDS ${QEX_EXPORT_RULES})

add_test(NAME module_exports
  COMMAND ${QEX_BASH} ${CMAKE_CURRENT_LIST_DIR}/CheckExports.sh ${QEX_EXPORT_RULES}
          $<TARGET_FILE:TarvQexCommands> $<TARGET_FILE:TarvQexCommandsStatic>
          ${CMAKE_NM} ${CMAKE_OBJDUMP} ${QEX_CXXFILT})
