# Checks that every #include of the tree goes the way the layers go: module -> commands ->
# types -> framework -> platform, the platform's libraries among themselves as their table says,
# and host/ to the platform alone (it reaches the module only by loading it). Run with cmake -P
# and SOURCE, the project's source folder. Tests, benchmarks, fuzzers and tools may include
# anything and are not checked.

# What the sources of each folder may include, by the include's first folder. An include
# without a folder names a header of the includer's own folder.
cmake_minimum_required(VERSION 3.25)

set(allowed_module module commands types framework platform)
set(allowed_commands commands types framework platform)
set(allowed_types types framework platform)
set(allowed_framework framework platform)
set(allowed_host platform)
# The platform's libraries: each may include itself and those listed.
set(platform_TarvCore ZOLVizCore)
set(platform_TarvQex TarvCore ZOLQex ZOLVizCore ZOLVizQex)
set(platform_ZOLCommands ZOLCommandsInfra)
set(platform_ZOLCommandsInfra "")
set(platform_ZOLQex "")
set(platform_ZOLVizCore "")
set(platform_ZOLVizQex TarvCore ZOLVizCore)
set(platform_libraries TarvCore TarvQex ZOLCommands ZOLCommandsInfra ZOLQex ZOLVizCore ZOLVizQex)
set(module_folders module commands types framework)

set(violations "")
set(checked 0)
foreach(folder IN LISTS module_folders ITEMS host platform)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp
       ${SOURCE}/${folder}/*.def)
  foreach(source IN LISTS sources)
    # The layer of the source: its top folder, or for the platform its library.
    string(REPLACE "/" ";" parts "${source}")
    list(GET parts 0 top)
    set(library "")
    if(top STREQUAL "platform")
      list(LENGTH parts depth)
      if(depth GREATER 2)
        list(GET parts 1 library)
      endif()
    endif()
    file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
      math(EXPR checked "${checked} + 1")
      string(FIND "${target}" "/" slash)
      if(slash EQUAL -1)
        # A header of the includer's own folder, or the platform's export header.
        get_filename_component(own ${SOURCE}/${source} DIRECTORY)
        if(NOT EXISTS ${own}/${target} AND
           NOT (top STREQUAL "platform" AND target STREQUAL "PlatformExport.h"))
          list(APPEND violations "${source}: \"${target}\" is no header of its own folder")
        endif()
        continue()
      endif()
      string(SUBSTRING "${target}" 0 ${slash} first)
      # What the include reaches: a folder of the module, a library of the platform, or else.
      if(first IN_LIST module_folders)
        set(reached ${first})
      elseif(first IN_LIST platform_libraries)
        set(reached platform)
      else()
        set(reached other)
      endif()
      if(top STREQUAL "platform")
        if(NOT reached STREQUAL "platform")
          list(APPEND violations "${source}: the platform includes \"${target}\"")
        elseif(NOT library STREQUAL "" AND NOT first STREQUAL library AND NOT first IN_LIST platform_${library})
          list(APPEND violations "${source}: ${library} includes ${first} (\"${target}\")")
        endif()
      elseif(NOT reached IN_LIST allowed_${top})
        list(APPEND violations "${source}: ${top} includes \"${target}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes against the layers:\n  ${text}")
endif()
message(STATUS "${checked} includes follow the layers")
