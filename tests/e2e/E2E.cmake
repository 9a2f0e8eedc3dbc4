# End-to-end tests: scripts run through qexhost, their stdout, stderr and exit status compared
# with the expected files beside them (cases/NAME.js, NAME.stdout, NAME.stderr, NAME.status).
# Cases run in the source folder, so that scripts name documents as the tour does.
set(QEX_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})

# The fixture module: loaded with --module in place of the command module, it holds small
# commands that show each value kind and call form on its own.
file(GLOB QEX_E2E_FIXTURE_SOURCES CONFIGURE_DEPENDS ${QEX_E2E_DIR}/fixture/*.cpp)
add_library(qex_e2e_fixture SHARED ${QEX_E2E_FIXTURE_SOURCES})
target_link_libraries(qex_e2e_fixture PRIVATE TarvQexCommandsStatic qex_warnings)
set_target_properties(qex_e2e_fixture PROPERTIES
  PREFIX ""
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

# Unit tests of the host's own pieces, one executable like the other folders.
file(GLOB QEX_E2E_UNIT_SOURCES CONFIGURE_DEPENDS ${QEX_E2E_DIR}/*Test.cpp)
if(QEX_E2E_UNIT_SOURCES AND TARGET qex_host)
  add_executable(qex_e2e_tests ${QEX_E2E_UNIT_SOURCES})
  target_link_libraries(qex_e2e_tests PRIVATE qex_host GTest::gtest_main qex_warnings)
  add_test(NAME e2e COMMAND qex_e2e_tests)
endif()

# qex_e2e(NAME [FIXTURE] [SCRIPT path] [ARGS ...] [SECTIONS heading...])
#   FIXTURE   run against the fixture module instead of the command module
#   SCRIPT    the script, relative to the source folder (default: tests/e2e/cases/NAME.js,
#             unless ARGS start with --list)
#   ARGS      qexhost's arguments before the script (or all of them for --list), and after it
#             with SCRIPT_ARGS
#   SECTIONS  --list headings whose sections alone are compared
function(qex_e2e name)
  cmake_parse_arguments(E "FIXTURE" "SCRIPT" "ARGS;SCRIPT_ARGS;SECTIONS" ${ARGN})
  set(args "")
  if(E_FIXTURE)
    list(APPEND args --module $<TARGET_FILE:qex_e2e_fixture>)
  endif()
  list(APPEND args ${E_ARGS})
  if(NOT "--list" IN_LIST E_ARGS)
    if(NOT E_SCRIPT)
      set(E_SCRIPT tests/e2e/cases/${name}.js)
    endif()
    list(APPEND args ${E_SCRIPT} ${E_SCRIPT_ARGS})
  endif()
  string(REPLACE ";" "|" args "${args}")
  string(REPLACE ";" "|" sections "${E_SECTIONS}")
  string(REPLACE ";" "|" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  add_test(NAME e2e.${name}
    COMMAND ${CMAKE_COMMAND}
      -DQEXHOST=$<TARGET_FILE:qexhost>
      "-DEMULATOR=${emulator}"
      "-DARGS=${args}"
      -DWORKDIR=${PROJECT_SOURCE_DIR}
      -DEXPECTED=${QEX_E2E_DIR}/cases/${name}
      "-DSECTIONS=${sections}"
      -P ${QEX_E2E_DIR}/RunCase.cmake)
endfunction()

# The cases.
qex_e2e(fixture_values FIXTURE)
qex_e2e(fixture_wrong_types FIXTURE)
qex_e2e(fixture_forms FIXTURE)
qex_e2e(fixture_value_objects FIXTURE)
qex_e2e(fixture_errors FIXTURE)
qex_e2e(fixture_output FIXTURE SCRIPT_ARGS first "second argument")
qex_e2e(missing_script SCRIPT tests/e2e/cases/no-such-script.js)
qex_e2e(fixture_list FIXTURE ARGS --list)
qex_e2e(fixture_list_json FIXTURE ARGS --list --json)
qex_e2e(tour SCRIPT examples/tour.js)
qex_e2e(document_values)
qex_e2e(policy_options)
qex_e2e(visualization)
qex_e2e(list_commands ARGS --list SECTIONS
  QEX.GetInstances
  QEX.GetInstanceChildren
  QEX.SetProcessors
  QEX.GetBREPStatistics
  QEX.Policy.Export.STL.SetSaveMode
  QEX.Policy.Import.Creo.SetPaths)
qex_e2e(pick_commands)
