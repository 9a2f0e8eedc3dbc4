# End-to-end tests: scripts run through qexhost, their stdout, stderr and exit status compared
# with the expected files beside them (cases/NAME.js, NAME.stdout, NAME.stderr, NAME.status).
# Cases run in the source folder, so that scripts name documents as the tour does.
set(QEX_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})

# The fixture module: loaded with --module in place of the command module, it holds small
# commands that show each value kind and call form on its own.
qex_sources(QEX_E2E_FIXTURE_SOURCES ${QEX_E2E_DIR}/fixture FILES
  FixtureCommands.cpp
  FixtureModule.cpp)
add_library(qex_e2e_fixture SHARED ${QEX_E2E_FIXTURE_SOURCES})
target_link_libraries(qex_e2e_fixture PRIVATE TarvQexCommandsStatic qex_warnings)
set_target_properties(qex_e2e_fixture PROPERTIES
  PREFIX ""
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

# qex_e2e(NAME [FIXTURE] [NO_SCRIPT] [SCRIPT path] [CASE name] [ARGS ...] [SECTIONS heading...] [ENV var=value...])
#   FIXTURE   run against the fixture module instead of the command module
#   NO_SCRIPT run qexhost with ARGS alone (as --list does)
#   SCRIPT    the script, relative to the source folder (default: tests/e2e/cases/CASE.js,
#             unless ARGS start with --list)
#   CASE      the base name of the script and the expected files (default: NAME), so that one
#             case can run in several settings
#   ARGS      qexhost's arguments before the script (or all of them for --list), and after it
#             with SCRIPT_ARGS
#   SECTIONS  --list headings whose sections alone are compared
#   ENV       environment variables of the run
#   STDOUT    the file of the expected stdout, relative to the source folder, instead of the case's
#   STRUCTURE_LIFETIME  the case needs values that keep their product structure alive (an optional
#             capability of the platform): labelled needs_structure_lifetime, which the strict
#             preset leaves out
function(qex_e2e name)
  cmake_parse_arguments(E "FIXTURE;NO_SCRIPT;STRUCTURE_LIFETIME" "SCRIPT;CASE;STDOUT" "ARGS;SCRIPT_ARGS;SECTIONS;ENV" ${ARGN})
  if(NOT E_CASE)
    set(E_CASE ${name})
  endif()
  set(args "")
  if(E_FIXTURE)
    list(APPEND args --module $<TARGET_FILE:qex_e2e_fixture>)
  endif()
  list(APPEND args ${E_ARGS})
  if(NOT "--list" IN_LIST E_ARGS AND NOT E_NO_SCRIPT)
    if(NOT E_SCRIPT)
      set(E_SCRIPT tests/e2e/cases/${E_CASE}.js)
    endif()
    list(APPEND args ${E_SCRIPT} ${E_SCRIPT_ARGS})
  endif()
  string(REPLACE ";" "|" args "${args}")
  string(REPLACE ";" "|" sections "${E_SECTIONS}")
  string(REPLACE ";" "|" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  set(stdout "")
  if(E_STDOUT)
    set(stdout ${PROJECT_SOURCE_DIR}/${E_STDOUT})
  endif()
  add_test(NAME e2e.${name}
    COMMAND ${CMAKE_COMMAND}
      -DQEXHOST=$<TARGET_FILE:qexhost>
      "-DEMULATOR=${emulator}"
      "-DARGS=${args}"
      -DWORKDIR=${PROJECT_SOURCE_DIR}
      -DEXPECTED=${QEX_E2E_DIR}/cases/${E_CASE}
      "-DSECTIONS=${sections}"
      "-DSTDOUT=${stdout}"
      -DNAME=e2e.${name}
      -P ${QEX_E2E_DIR}/RunCase.cmake)
  if(E_ENV)
    set_tests_properties(e2e.${name} PROPERTIES ENVIRONMENT "${E_ENV}")
  endif()
  if(E_STRUCTURE_LIFETIME)
    set_tests_properties(e2e.${name} PROPERTIES LABELS needs_structure_lifetime)
  endif()
endfunction()

# The cases.
qex_e2e(fixture_values FIXTURE)
qex_e2e(fixture_wrong_types FIXTURE)
qex_e2e(fixture_forms FIXTURE)
qex_e2e(fixture_value_objects FIXTURE)
qex_e2e(fixture_errors FIXTURE)
qex_e2e(fixture_output FIXTURE SCRIPT_ARGS first "second argument")
qex_e2e(fixture_engine_texts FIXTURE)
# Arguments as raw bytes: one starting with 0xFF (the engine's hidden-key marker), one in
# Latin-1, one in UTF-8 beyond the first plane. Windows has no byte arguments.
if(NOT WIN32)
  string(ASCII 255 QEX_E2E_BYTE_FF)
  string(ASCII 233 QEX_E2E_BYTE_E9)
  qex_e2e(fixture_engine_arguments FIXTURE SCRIPT_ARGS "${QEX_E2E_BYTE_FF}qexHeld" "caf${QEX_E2E_BYTE_E9}" "ok😀")
endif()
qex_e2e(fixture_stale_elements FIXTURE STRUCTURE_LIFETIME)
qex_e2e(fixture_arguments FIXTURE)

# Documents too large to keep in the tree, made when the build is configured: a chain 4500
# deep, and a chain 100000 deep whose last instance lacks its name.
set(QEX_E2E_GENERATED ${CMAKE_BINARY_DIR}/e2e-documents)
file(MAKE_DIRECTORY ${QEX_E2E_GENERATED})
set(qex_head "{\"format\": \"qexps\", \"formatVersion\": 1, \"instances\": [")
string(REPEAT "{\"name\": \"n\", \"id\": 1, \"children\": [" 4499 qex_open)
string(REPEAT "]}" 4499 qex_close)
file(WRITE ${QEX_E2E_GENERATED}/chain.qexps "${qex_head}${qex_open}{\"name\": \"leaf\", \"id\": 2}${qex_close}]}\n")
string(REPEAT "{\"name\": \"n\", \"id\": 1, \"children\": [" 100000 qex_open)
string(REPEAT "]}" 100000 qex_close)
file(WRITE ${QEX_E2E_GENERATED}/deep-fault.qexps "${qex_head}${qex_open}{\"id\": 2}${qex_close}]}\n")
unset(qex_open)
unset(qex_close)
qex_e2e(limits SCRIPT_ARGS ${QEX_E2E_GENERATED}/chain.qexps ${QEX_E2E_GENERATED}/deep-fault.qexps)

# Files that are no documents, where the system has them: a pipe, a link to an endless
# device, and a sparse file beyond the size limit.
if(NOT WIN32)
  file(REMOVE ${QEX_E2E_GENERATED}/pipe.qexps ${QEX_E2E_GENERATED}/endless.qexps)
  execute_process(COMMAND mkfifo ${QEX_E2E_GENERATED}/pipe.qexps)
  file(CREATE_LINK /dev/zero ${QEX_E2E_GENERATED}/endless.qexps SYMBOLIC)
  file(WRITE ${QEX_E2E_GENERATED}/large.qexps "")
  execute_process(COMMAND truncate -s 300M ${QEX_E2E_GENERATED}/large.qexps)
  qex_e2e(loader_files SCRIPT_ARGS ${QEX_E2E_GENERATED}/pipe.qexps ${QEX_E2E_GENERATED}/endless.qexps
                                   ${QEX_E2E_GENERATED}/large.qexps)
endif()
qex_e2e(value_lifetime STRUCTURE_LIFETIME)
qex_e2e(missing_script SCRIPT tests/e2e/cases/no-such-script.js)
# The usage on request, on stdout with status 0, by either name of the option; a command line
# that fits no form gets it on stderr with status 2.
qex_e2e(help NO_SCRIPT ARGS --help)
qex_e2e(help_short NO_SCRIPT CASE help ARGS -h)
qex_e2e(help_after_module NO_SCRIPT CASE help ARGS --module no-such-module --help)
qex_e2e(usage_error NO_SCRIPT ARGS --json)
qex_e2e(fixture_list FIXTURE ARGS --list)
qex_e2e(fixture_list_json FIXTURE ARGS --list --json)
qex_e2e(tour SCRIPT examples/tour.js)
qex_e2e(document_values)
qex_e2e(policy_options)
qex_e2e(display_commands)
qex_e2e(display_stale_elements STRUCTURE_LIFETIME)
qex_e2e(save_part)
qex_e2e(narrowed_messages)
qex_e2e(visualization)
qex_e2e(list_commands ARGS --list SECTIONS
  QEX.GetInstances
  QEX.GetInstanceChildren
  QEX.SetProcessors
  QEX.GetBREPStatistics
  QEX.Policy.Export.STL.SetSaveMode
  QEX.Policy.Import.Creo.SetPaths)
qex_e2e(pick_commands)
qex_e2e(pick_ray_sessions)
# The command reference in full, as docs/commands.md and docs/commands.json hold it: the
# reference cannot drift from the tree (QEX_E2E_UPDATE=1 rewrites them).
qex_e2e(command_reference ARGS --list STDOUT docs/commands.md)
qex_e2e(command_reference_json ARGS --list --json STDOUT docs/commands.json)
# Names outside ASCII (Latin-1, and beyond the basic plane) as arguments and document names,
# under the "C" locale and a UTF-8 one. Wine reads the command line in UTF-8 whatever is set
# here (cmake/wine-run.sh).
set(QEX_E2E_NAMES "tests/e2e/documents/Förderband.qexps" "tests/e2e/documents/Pumpe-𝄞.qexps")
qex_e2e(file_names_c_locale CASE file_names SCRIPT_ARGS ${QEX_E2E_NAMES} ENV LC_ALL=C LANG=C)
qex_e2e(file_names_utf8_locale CASE file_names SCRIPT_ARGS ${QEX_E2E_NAMES} ENV LC_ALL=C.UTF-8 LANG=C.UTF-8)
qex_e2e(script_name_c_locale FIXTURE CASE script_name SCRIPT "tests/e2e/cases/Prüfung-𝄞/Skript-ö.js" ENV LC_ALL=C LANG=C)
qex_e2e(script_name_utf8_locale FIXTURE CASE script_name SCRIPT "tests/e2e/cases/Prüfung-𝄞/Skript-ö.js"
  ENV LC_ALL=C.UTF-8 LANG=C.UTF-8)
# Error locations: a command's error, an uncaught one, a syntax error, a thrown plain value.
qex_e2e(script_errors FIXTURE)
qex_e2e(syntax_error FIXTURE)
qex_e2e(thrown_value FIXTURE)
# The script writer's mistakes: the failing call's own line, the script's frames under an
# uncaught error, the nearest command for a member that a module does not have.
qex_e2e(script_mistakes)
qex_e2e(uncaught_call)
qex_e2e(uncaught_deep)
# The examples of the scripting guide, each run as a case with its output checked
# (DocExamples.cmake).
string(REPLACE ";" "|" QEX_E2E_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}")
add_test(NAME e2e.scripting_guide
  COMMAND ${CMAKE_COMMAND}
    -DDOC=${PROJECT_SOURCE_DIR}/docs/scripting.md
    -DOUTDIR=${CMAKE_CURRENT_BINARY_DIR}/scripting-guide
    -DEXAMPLES=${PROJECT_SOURCE_DIR}/examples
    -DQEXHOST=$<TARGET_FILE:qexhost>
    "-DEMULATOR=${QEX_E2E_EMULATOR}"
    -DRUNCASE=${QEX_E2E_DIR}/RunCase.cmake
    -P ${QEX_E2E_DIR}/DocExamples.cmake)
