# Included after project() in the MinGW build: copies the compiler's runtime DLLs into the
# output folder, so that Wine (or Windows) finds them beside the executables.
set(QEX_MINGW_RUNTIME_COPIES)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW runtime ${dll} not found (the compiler answered '${path}')")
  endif()
  get_filename_component(path "${path}" REALPATH)
  set(copy ${CMAKE_BINARY_DIR}/bin/${dll})
  add_custom_command(OUTPUT ${copy} DEPENDS ${path}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${path} ${copy}
    COMMENT "Copying the MinGW runtime ${dll}")
  list(APPEND QEX_MINGW_RUNTIME_COPIES ${copy})
endforeach()
add_custom_target(qex_mingw_runtime ALL DEPENDS ${QEX_MINGW_RUNTIME_COPIES})
