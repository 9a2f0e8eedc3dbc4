# GoogleTest: the build machine's package in the native builds; the cross build compiles
# it from the sources in /usr/src/googletest, since no Windows build of it is packaged.
if(CMAKE_CROSSCOMPILING)
  set(QEX_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian package googletest)")
  if(NOT EXISTS ${QEX_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${QEX_GOOGLETEST_SOURCE_DIR} (install googletest)")
  endif()
  set(INSTALL_GTEST OFF)
  # EXCLUDE_FROM_ALL: only the libraries the tests link get built; SYSTEM: GoogleTest's
  # headers are not held to our warnings. Its targets come with the GTest:: aliases.
  add_subdirectory(${QEX_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
