# Included after project() in the MinGW build: copies the compiler's runtime DLLs into
# the output folder, so that Wine (or Windows) finds them beside the executables.
set(QEX_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW runtime ${dll} not found (compiler answered '${path}')")
  endif()
  get_filename_component(path "${path}" REALPATH)
  list(APPEND QEX_MINGW_RUNTIME_DLLS ${path})
endforeach()
add_custom_target(qex_mingw_runtime ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QEX_MINGW_RUNTIME_DLLS} ${CMAKE_BINARY_DIR}/bin
  COMMENT "Copying the MinGW runtime DLLs")
