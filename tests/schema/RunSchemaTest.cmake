# Rewrites each document with the document writer, then validates the documents and the
# rewritten ones against the schema. Run with cmake -P and these variables:
#   PYTHON, VALIDATOR, SCHEMA   the interpreter, ValidateDocuments.py and the schema
#   DOCUMENTS                   the documents, joined by "|"
#   REFUSED                     documents that the reader and the schema both refuse, "|"-joined
#   REWRITE, EMULATOR           qex_rewrite_document, and what to run it with (optional, "|"-joined)
#   OUTDIR                      where the rewritten documents go
string(REPLACE "|" ";" documents "${DOCUMENTS}")
string(REPLACE "|" ";" refused "${REFUSED}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE ${OUTDIR})
file(MAKE_DIRECTORY ${OUTDIR})
set(checked ${documents})
foreach(document IN LISTS documents)
  get_filename_component(name ${document} NAME)
  set(rewritten ${OUTDIR}/${name})
  execute_process(COMMAND ${emulator} ${REWRITE} ${document} ${rewritten} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the document writer could not rewrite ${document} (${status})")
  endif()
  list(APPEND checked ${rewritten})
endforeach()
execute_process(COMMAND ${PYTHON} ${VALIDATOR} ${SCHEMA} ${checked} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "documents not valid by ${SCHEMA}")
endif()

# The other way round: what the reader refuses, the schema refuses too (status 1: not valid,
# as against 2: no validator or no valid schema).
foreach(document IN LISTS refused)
  execute_process(COMMAND ${emulator} ${REWRITE} ${document} ${OUTDIR}/refused.qexps
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    message(FATAL_ERROR "the document reader read ${document}, which it should refuse")
  endif()
  execute_process(COMMAND ${PYTHON} ${VALIDATOR} ${SCHEMA} ${document} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${document} is not refused by ${SCHEMA} (${status})")
  endif()
endforeach()
