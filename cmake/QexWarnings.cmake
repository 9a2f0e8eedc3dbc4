# Warnings for every target of the project; errors in CI.
add_library(qex_warnings INTERFACE)
target_compile_options(qex_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wconversion
                                               -Wsign-conversion -Wold-style-cast -Woverloaded-virtual)
if(QEX_WERROR)
  target_compile_options(qex_warnings INTERFACE -Werror)
endif()
