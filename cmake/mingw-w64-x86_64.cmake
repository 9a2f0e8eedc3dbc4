# Cross build for Windows x86-64 with MinGW-w64 (Debian's g++-mingw-w64-x86-64-posix);
# the tests run under Wine through CTest's cross-compiling emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QEX_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix flavour: its libstdc++ has std::thread and std::mutex (through winpthread).
set(CMAKE_C_COMPILER ${QEX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QEX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QEX_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot only, never from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QEX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Header-only packages of the build machine that the cross build may use as they are.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw/nlohmann_json CACHE PATH "")

# Each test executable runs under Wine, in a prefix of this build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)

# The MinGW runtime DLLs go beside the executables, where Windows looks first.
set(CMAKE_PROJECT_TarvQexCommands_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/MingwRuntime.cmake)
