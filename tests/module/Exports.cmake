# The export check: the names that the module library exports (Linux: its dynamic symbols;
# Windows: the DLL's export table) against the rules of Exports.txt.
find_program(QEX_CXXFILT NAMES c++filt REQUIRED)
find_program(QEX_BASH NAMES bash REQUIRED)
add_test(NAME module_exports
  COMMAND ${QEX_BASH} ${CMAKE_CURRENT_LIST_DIR}/CheckExports.sh ${CMAKE_CURRENT_LIST_DIR}/Exports.txt
          $<TARGET_FILE:TarvQexCommands> $<TARGET_FILE:TarvQexCommandsStatic>
          ${CMAKE_NM} ${CMAKE_OBJDUMP} ${QEX_CXXFILT})
