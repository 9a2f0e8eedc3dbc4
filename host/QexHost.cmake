# qexhost, the stand-in scripting host. It does not link the module: it loads the library
# built beside it by file name at run time, as the real host does. Everything but main()
# is the library qex_host, which the end-to-end folder's unit tests link as well.
include(${PROJECT_SOURCE_DIR}/cmake/Duktape.cmake)
find_package(nlohmann_json 3 REQUIRED)

set(QEX_HOST_MAIN ${CMAKE_CURRENT_LIST_DIR}/HostMain.cpp)
set(QEX_HOST_LIBRARY_SOURCES ${QEX_HOST_SOURCES})
list(REMOVE_ITEM QEX_HOST_LIBRARY_SOURCES ${QEX_HOST_MAIN})

add_library(qex_host STATIC ${QEX_HOST_LIBRARY_SOURCES})
target_include_directories(qex_host PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The module's public headers, for the layout of the values that scripts build (no linking).
target_include_directories(qex_host PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(qex_host PUBLIC TarvPlatform qex_duktape PRIVATE nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS}
                                                                      qex_warnings)

add_executable(qexhost ${QEX_HOST_MAIN})
target_link_libraries(qexhost PRIVATE qex_host qex_warnings)
add_dependencies(qexhost TarvQexCommands)
if(WIN32)
  # The wide command line (CommandLineToArgvW).
  target_link_libraries(qex_host PRIVATE shell32)
endif()
