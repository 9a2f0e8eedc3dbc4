# Duktape, the script engine of qexhost, as the target qex_duktape on every platform.
# The native build links the build machine's library (duktape-dev); the Windows build
# compiles Duktape's single-file distribution with the cross compiler.
include_guard(GLOBAL)

if(CMAKE_CROSSCOMPILING)
  set(QEX_DUKTAPE_SOURCE_DIR /usr/share/duktape CACHE PATH
    "Duktape's source distribution: duktape.c, duktape.h, duk_config.h")
  if(NOT EXISTS ${QEX_DUKTAPE_SOURCE_DIR}/duktape.c)
    message(FATAL_ERROR "Duktape sources not found in ${QEX_DUKTAPE_SOURCE_DIR} (install duktape-dev)")
  endif()
  enable_language(C)
  add_library(qex_duktape STATIC ${QEX_DUKTAPE_SOURCE_DIR}/duktape.c)
  # SYSTEM: Duktape's headers are not ours to hold to our warnings.
  target_include_directories(qex_duktape SYSTEM PUBLIC ${QEX_DUKTAPE_SOURCE_DIR})
  set_target_properties(qex_duktape PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF)
else()
  find_path(QEX_DUKTAPE_INCLUDE_DIR duktape.h)
  find_library(QEX_DUKTAPE_LIBRARY duktape)
  if(NOT QEX_DUKTAPE_INCLUDE_DIR OR NOT QEX_DUKTAPE_LIBRARY)
    message(FATAL_ERROR "Duktape not found (install duktape-dev)")
  endif()
  add_library(qex_duktape INTERFACE)
  target_include_directories(qex_duktape SYSTEM INTERFACE ${QEX_DUKTAPE_INCLUDE_DIR})
  target_link_libraries(qex_duktape INTERFACE ${QEX_DUKTAPE_LIBRARY})
endif()
