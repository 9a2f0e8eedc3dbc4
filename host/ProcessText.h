#pragma once
/// The texts where the process meets its caller, in UTF-8 on every platform: the command
/// line and the console. On Windows the narrow command line and console are in the ANSI or
/// OEM code page, which cannot hold most names; the wide command line and a UTF-8 console can.
#include <string>
#include <vector>

namespace qexhost {

/// The program's arguments after its own name, as UTF-8. On Windows they come from the wide
/// command line (`argv` is not used); elsewhere they are `argv`'s bytes.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

/// Makes a Windows console show UTF-8 output as such; does nothing elsewhere.
void UseUtf8Console();

}  // namespace qexhost
