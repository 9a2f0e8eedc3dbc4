#pragma once
/// "did you mean" for a script that calls a member that a module object does not have
/// (`QEX.GetInstanceNmae(x)`). The engine's error names the member but not the object it was
/// looked up on, so the object is found again from the failing line's own text: a path of names
/// before `.MEMBER(`, resolved from the global object through own data properties alone (no
/// script code runs), must lead to a module object. A module reached otherwise (through a local
/// variable, a call's result) gets no hint.
#include <string>
#include <string_view>
#include <vector>

#include <duktape.h>

namespace qexhost {

/// The line `number` (from 1) of `source`, which ends its lines as the engine counts them (LF,
/// CR, CR LF, U+2028, U+2029); empty beyond the last.
std::string_view SourceLine(std::string_view source, int number);

/// The paths of names that `line` calls `member` on: "QEX . Policy.STL.Set(" gives {"QEX",
/// "Policy", "STL"} for "Set". Names are ASCII identifiers; a member reached through anything
/// else ("f().Set(", "a[0].Set(") has no path.
std::vector<std::vector<std::string_view>> CalledPaths(std::string_view line, std::string_view member);

/// The hint for the engine's `message` of an error made by the script code of `fileName` at
/// `line` (engine text): "; did you mean \"NAME\"?" when the message is the engine's for calling
/// an undefined member and the line calls it on a module object that has a command of a near
/// name; empty otherwise.
std::string MissingMemberHint(duk_context* ctx, const std::string& message, const std::string& fileName, int line);

}  // namespace qexhost
