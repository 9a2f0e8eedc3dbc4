# Runs one end-to-end case: qexhost with the case's arguments, then compares its stdout,
# stderr and exit status with the expected files EXPECTED.stdout, EXPECTED.stderr and
# EXPECTED.status. Run with cmake -P and these variables:
#   QEXHOST    the qexhost executable
#   EMULATOR   the program to run it with and its arguments, joined by "|" (optional)
#   ARGS       its arguments, joined by "|"
#   WORKDIR    the directory to run it in
#   EXPECTED   path of the expected files without their extension
#   SECTIONS   optional "|"-joined "### " headings of --list: stdout keeps only those sections
#   STDOUT     optional file of the expected stdout instead of EXPECTED.stdout (a shipped
#              reference document)
#   NAME       optional name of the CTest test, for the update command that a failure prints
# With the environment variable QEX_E2E_UPDATE set, the actual output is written as the
# expected files instead (review the difference before committing it). A stream that differs
# is shown as a unified diff of the expected file and the actual output, which stays in
# e2e-actual/ of the folder the case runs from (the tests' build folder), so that a changed
# line shows as itself and not as the whole of both files.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${QEXHOST} ${args}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" stdout "${stdout}")
string(REPLACE "\r\n" "\n" stderr "${stderr}")

# Keeps the sections of the named commands: from a heading "### NAME" up to the next heading.
if(SECTIONS)
  string(REPLACE "|" ";" headings "${SECTIONS}")
  set(kept "")
  foreach(heading IN LISTS headings)
    string(FIND "${stdout}" "\n### ${heading}\n" start)
    if(start EQUAL -1)
      string(APPEND kept "(no section ${heading})\n")
      continue()
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${stdout}" ${start} -1 rest)
    string(LENGTH "### ${heading}\n" skip)
    string(SUBSTRING "${rest}" ${skip} -1 body)
    string(REGEX MATCH "^(([^#\n][^\n]*)?\n)*" body "${body}")
    string(APPEND kept "### ${heading}\n${body}")
  endforeach()
  set(stdout "${kept}")
endif()

set(actual_stdout "${stdout}")
set(actual_stderr "${stderr}")
set(actual_status "${status}\n")
foreach(stream stdout stderr status)
  set(file_${stream} ${EXPECTED}.${stream})
endforeach()
if(STDOUT)
  set(file_stdout ${STDOUT})
endif()
if(DEFINED ENV{QEX_E2E_UPDATE})
  foreach(stream stdout stderr status)
    file(WRITE ${file_${stream}} "${actual_${stream}}")
  endforeach()
  return()
endif()

# Shows how the actual text of a stream differs from its expected file: a unified diff from the
# first diff tool found (diff, else git), else both texts whole.
find_program(QEX_DIFF NAMES diff)
find_program(QEX_GIT NAMES git)
function(show_difference stream expected_file actual)
  if(NAME)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/e2e-actual/${NAME})
  else()
    get_filename_component(base ${expected_file} NAME_WE)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/e2e-actual/${base})
  endif()
  set(actual_file ${folder}/actual.${stream})
  file(WRITE ${actual_file} "${actual}")
  if(NOT EXISTS ${expected_file})
    set(expected_file ${folder}/missing.${stream})
    file(WRITE ${expected_file} "")
  endif()
  if(QEX_DIFF)
    set(command ${QEX_DIFF} -u --label "expected ${stream}" --label "actual ${stream}")
  elseif(QEX_GIT)
    set(command ${QEX_GIT} --no-pager diff --no-index --no-color --)
  else()
    file(READ ${expected_file} expected)
    message("---- expected ${stream} (${expected_file}):\n${expected}---- actual ${stream}:\n${actual}----")
    return()
  endif()
  # Both tools answer 1 for "files differ"; anything else is their own failure.
  execute_process(COMMAND ${command} ${expected_file} ${actual_file}
    OUTPUT_VARIABLE difference ERROR_VARIABLE trouble RESULT_VARIABLE status)
  if(NOT status EQUAL 1)
    message("---- ${stream}: the diff tool failed (${status}): ${trouble}")
  endif()
  message("---- ${stream} differs from ${expected_file} (actual: ${actual_file}):\n${difference}----")
endfunction()

set(failed "")
foreach(stream stdout stderr status)
  if(EXISTS ${file_${stream}})
    file(READ ${file_${stream}} expected)
  else()
    set(expected "")
  endif()
  if(NOT expected STREQUAL actual_${stream})
    list(APPEND failed ${stream})
    show_difference(${stream} ${file_${stream}} "${actual_${stream}}")
  endif()
endforeach()
if(failed)
  if(NAME)
    message("To take the actual output as expected: QEX_E2E_UPDATE=1 ctest --test-dir ${CMAKE_CURRENT_BINARY_DIR} "
            "-R '^${NAME}$' (review the diff before committing it)")
  endif()
  message(FATAL_ERROR "qexhost ${ARGS}: ${failed} differ from the expected files")
endif()
