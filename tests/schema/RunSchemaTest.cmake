# Rewrites each document with the document writer, then validates the documents and the
# rewritten ones against the schema. Run with cmake -P and these variables:
#   PYTHON, VALIDATOR, SCHEMA   the interpreter, ValidateDocuments.py and the schema
#   DOCUMENTS                   the documents, joined by "|"
#   REWRITE, EMULATOR           qex_rewrite_document, and what to run it with (optional, "|"-joined)
#   OUTDIR                      where the rewritten documents go
string(REPLACE "|" ";" documents "${DOCUMENTS}")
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
