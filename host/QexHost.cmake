# qexhost, the stand-in scripting host. It does not link the module: it loads the library
# built beside it by file name at run time, as the real host does.
include(${PROJECT_SOURCE_DIR}/cmake/Duktape.cmake)
find_package(nlohmann_json 3 REQUIRED)

add_executable(qexhost ${QEX_HOST_SOURCES})
target_link_libraries(qexhost PRIVATE TarvPlatform qex_duktape nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS}
                                      qex_warnings)
add_dependencies(qexhost TarvQexCommands)
