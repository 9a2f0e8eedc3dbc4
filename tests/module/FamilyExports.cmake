# Writes the export rules that the check reads: those of Exports.txt, then one rule per member of
# the family lists, generated with the compiler's preprocessor from FamilyExports.rules.in.
# Run with cmake -P and these variables:
#   CXX      the compiler
#   SOURCE   the project's source folder (the include root of the lists)
#   RULES    Exports.txt
#   OUTPUT   the rules file to write
execute_process(
  COMMAND ${CXX} -E -P -x c++ -I${SOURCE} ${CMAKE_CURRENT_LIST_DIR}/FamilyExports.rules.in
  OUTPUT_VARIABLE expanded
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the preprocessor failed on the family lists (${status})")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " expanded "${expanded}")
string(REPLACE " :: " "::" expanded "${expanded}")
string(REPLACE ":: " "::" expanded "${expanded}")
string(REPLACE " ::" "::" expanded "${expanded}")
string(REGEX REPLACE " *QEX_RULE_END *" "\n" expanded "${expanded}")
string(STRIP "${expanded}" expanded)
if(NOT expanded MATCHES "^((class|internal) Tarv::Qex::[A-Za-z0-9_]+\n?)+$")
  message(FATAL_ERROR "the family lists gave rules of an unknown form:\n${expanded}")
endif()
file(READ ${RULES} rules)
set(content "${rules}\n# Generated from the family lists (FamilyExports.rules.in).\n${expanded}\n")
# Rewritten only when it changes, so that nothing depending on it reruns for nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} previous)
  if(previous STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${content}")
