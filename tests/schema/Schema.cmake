# The schema test: the shipped documents, and what the document writer makes of them, are valid
# by docs/document.schema.json, and the documents in refused/, which the reader refuses, are not,
# so that the schema and the reader cannot drift apart.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
qex_sources(QEX_SCHEMA_SOURCES ${CMAKE_CURRENT_LIST_DIR} FILES RewriteDocument.cpp)
add_executable(qex_rewrite_document ${QEX_SCHEMA_SOURCES})
target_link_libraries(qex_rewrite_document PRIVATE TarvPlatform qex_warnings)

set(QEX_SCHEMA_DOCUMENTS
  ${PROJECT_SOURCE_DIR}/examples/pump.qexps
  ${PROJECT_SOURCE_DIR}/examples/conveyor.qexps
  ${PROJECT_SOURCE_DIR}/tests/e2e/cases/visualization.qexps)
file(GLOB QEX_SCHEMA_REFUSED CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/refused/*.qexps)
string(REPLACE ";" "|" QEX_SCHEMA_REFUSED_LIST "${QEX_SCHEMA_REFUSED}")
string(REPLACE ";" "|" QEX_SCHEMA_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}")
string(REPLACE ";" "|" QEX_SCHEMA_DOCUMENT_LIST "${QEX_SCHEMA_DOCUMENTS}")
add_test(NAME docs.document_schema
  COMMAND ${CMAKE_COMMAND}
    -DPYTHON=${Python3_EXECUTABLE}
    -DVALIDATOR=${CMAKE_CURRENT_LIST_DIR}/ValidateDocuments.py
    -DSCHEMA=${PROJECT_SOURCE_DIR}/docs/document.schema.json
    "-DDOCUMENTS=${QEX_SCHEMA_DOCUMENT_LIST}"
    "-DREFUSED=${QEX_SCHEMA_REFUSED_LIST}"
    -DREWRITE=$<TARGET_FILE:qex_rewrite_document>
    "-DEMULATOR=${QEX_SCHEMA_EMULATOR}"
    -DOUTDIR=${CMAKE_CURRENT_BINARY_DIR}/rewritten
    -P ${CMAKE_CURRENT_LIST_DIR}/RunSchemaTest.cmake)
