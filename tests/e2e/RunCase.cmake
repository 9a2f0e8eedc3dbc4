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
# With the environment variable QEX_E2E_UPDATE set, the actual output is written as the
# expected files instead (review the difference before committing it).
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

set(failed "")
foreach(stream stdout stderr status)
  if(EXISTS ${file_${stream}})
    file(READ ${file_${stream}} expected)
  else()
    set(expected "")
  endif()
  if(NOT expected STREQUAL actual_${stream})
    list(APPEND failed ${stream})
    message("---- expected ${stream} (${file_${stream}}):\n${expected}---- actual ${stream}:\n${actual_${stream}}----")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "qexhost ${ARGS}: ${failed} differ from the expected files")
endif()
