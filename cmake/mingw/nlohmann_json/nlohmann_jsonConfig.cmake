# The JSON library is header-only, so the cross build uses the build machine's copy.
# Its headers live in /usr/include beside the machine's own C library, which must never
# come before MinGW's headers: expose only the nlohmann/ folder, through a folder of its own.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(_qex_json_include ${CMAKE_BINARY_DIR}/mingw-include)
  file(MAKE_DIRECTORY ${_qex_json_include})
  file(CREATE_LINK /usr/include/nlohmann ${_qex_json_include}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${_qex_json_include})
  unset(_qex_json_include)
endif()
