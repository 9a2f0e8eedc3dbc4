cmake_policy(VERSION 3.25)
# Runs the examples of a Markdown document as end-to-end cases. An example is a fenced block
# whose info string is "js NAME.js"; its expected standard output is the block "text NAME.js
# output" and its expected standard error the block "text NAME.js stderr" (either left out when
# empty). The exit status expected is 1 when the standard error holds an "error: " line, else 0.
# Each script is written into OUTDIR beside a copy of the shipped examples folder and run there
# as "qexhost NAME.js", as a reader would run it from the top of the repository.
# Run with cmake -P and these variables:
#   DOC       the document
#   OUTDIR    the folder to write the scripts and expected files into (emptied first)
#   EXAMPLES  the examples folder to copy beside them
#   QEXHOST, EMULATOR  as for RunCase.cmake, which compares each run
#   RUNCASE   the path of RunCase.cmake
# With the environment variable QEX_E2E_UPDATE set, each run's actual output is written over the
# expected files in OUTDIR instead, to be copied into the document's blocks.
file(READ ${DOC} doc)
file(REMOVE_RECURSE ${OUTDIR})
file(MAKE_DIRECTORY ${OUTDIR})
file(COPY ${EXAMPLES} DESTINATION ${OUTDIR})

# The content of the fenced block whose opening line is "```INFO" (without its last line end),
# or "-" when there is none.
function(fenced_block info out)
  set(opening "\n```${info}\n")
  string(FIND "${doc}" "${opening}" at)
  if(at EQUAL -1)
    set(${out} "-" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${opening}" skip)
  math(EXPR at "${at} + ${skip}")
  string(SUBSTRING "${doc}" ${at} -1 rest)
  if(rest MATCHES "^```\n")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(FIND "${rest}" "\n```\n" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${DOC}: the block ```${info} is not closed")
  endif()
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} content)
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

# The examples' names, in the order they appear.
set(names "")
set(rest "${doc}")
while(TRUE)
  string(FIND "${rest}" "\n```js " at)
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR at "${at} + 7")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(REGEX MATCH "^[^\n]*" name "${rest}")
  if(NOT name MATCHES "^[A-Za-z0-9_-]+\\.js$")
    message(FATAL_ERROR "${DOC}: \"${name}\" is no example name (NAME.js)")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${DOC}: two examples are called ${name}")
  endif()
  list(APPEND names ${name})
endwhile()
if(NOT names)
  message(FATAL_ERROR "${DOC} has no examples")
endif()

foreach(name IN LISTS names)
  string(REGEX REPLACE "\\.js$" "" base "${name}")
  fenced_block("js ${name}" script)
  fenced_block("text ${name} output" stdout)
  fenced_block("text ${name} stderr" stderr)
  if(stdout STREQUAL "-")
    set(stdout "")
  endif()
  if(stderr STREQUAL "-")
    set(stderr "")
  endif()
  set(status 0)
  if(stderr MATCHES "(^|\n)error: ")
    set(status 1)
  endif()
  file(WRITE ${OUTDIR}/${name} "${script}")
  file(WRITE ${OUTDIR}/${base}.stdout "${stdout}")
  file(WRITE ${OUTDIR}/${base}.stderr "${stderr}")
  file(WRITE ${OUTDIR}/${base}.status "${status}\n")
endforeach()

foreach(name IN LISTS names)
  string(REGEX REPLACE "\\.js$" "" base "${name}")
  set(ARGS ${name})
  set(WORKDIR ${OUTDIR})
  set(EXPECTED ${OUTDIR}/${base})
  set(SECTIONS "")
  set(NAME "")
  message(STATUS "example ${name}")
  include(${RUNCASE})
endforeach()
