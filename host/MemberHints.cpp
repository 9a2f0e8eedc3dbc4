#include "MemberHints.h"

#include <cstddef>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "HeapState.h"
#include "ZOLVizQex/NearestName.h"

namespace qexhost {

namespace {

// The engine's message for calling a member that is undefined, around the member's name.
constexpr std::string_view kUndefinedCallHead = "undefined not callable (property '";
constexpr std::string_view kUndefinedCallTail = "' of [object Object])";

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

bool IsName(std::string_view text) {
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return false;
  for (char c : text)
    if (!IsNameChar(c)) return false;
  return true;
}

// The position before the blanks that end at `end`.
std::size_t SkipBlanksBack(std::string_view line, std::size_t end) {
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  return end;
}

// The length of the line end at `at`, 0 for none.
std::size_t LineEndAt(std::string_view source, std::size_t at) {
  const char c = source[at];
  if (c == '\n') return 1;
  if (c == '\r') return at + 1 < source.size() && source[at + 1] == '\n' ? 2 : 1;
  // U+2028 and U+2029 in UTF-8.
  if (source.compare(at, 3, "\xE2\x80\xA8") == 0 || source.compare(at, 3, "\xE2\x80\xA9") == 0) return 3;
  return 0;
}

// The heap pointer of what `path` names from the global object through own data properties, or
// null when a name on the way has none or it is no object.
const void* Resolve(duk_context* ctx, const std::vector<std::string_view>& path) {
  engine::Reserve(ctx, 2);
  duk_push_global_object(ctx);
  for (std::string_view name : path) {
    engine::GetOwnValue(ctx, -1, name);
    duk_remove(ctx, -2);
    if (!duk_is_object(ctx, -1)) break;
  }
  const void* object = duk_is_object(ctx, -1) ? duk_get_heapptr(ctx, -1) : nullptr;
  duk_pop(ctx);
  return object;
}

// The command of `module` nearest to `member`; empty for none, and when `member` is one.
std::string NearestCommand(const ZOLStrongModule& module, std::string_view member) {
  std::vector<std::string> names;
  for (const auto& command : module.GetCommands()) {
    if (command.scriptName == member) return std::string();
    names.push_back(command.scriptName);
  }
  const std::string* nearest = VizBridgeZolQex::detail::NearestName(member, names);
  return nearest ? *nearest : std::string();
}

}  // namespace

std::string_view SourceLine(std::string_view source, int number) {
  int line = 1;
  std::size_t start = 0;
  for (std::size_t at = 0; at < source.size();) {
    const std::size_t end = LineEndAt(source, at);
    if (end == 0) {
      ++at;
      continue;
    }
    if (line == number) return source.substr(start, at - start);
    ++line;
    at += end;
    start = at;
  }
  return line == number ? source.substr(start) : std::string_view();
}

std::vector<std::vector<std::string_view>> CalledPaths(std::string_view line, std::string_view member) {
  std::vector<std::vector<std::string_view>> paths;
  if (member.empty()) return paths;
  for (std::size_t at = line.find(member); at != std::string_view::npos; at = line.find(member, at + 1)) {
    const std::size_t after = at + member.size();
    if ((at > 0 && IsNameChar(line[at - 1])) || (after < line.size() && IsNameChar(line[after]))) continue;
    std::size_t open = after;
    while (open < line.size() && (line[open] == ' ' || line[open] == '\t')) ++open;
    if (open == line.size() || line[open] != '(') continue;
    // Back from the member over ". name" pairs; anything but a name before a dot spoils the path.
    std::vector<std::string_view> path;
    bool plain = true;
    std::size_t before = SkipBlanksBack(line, at);
    while (before > 0 && line[before - 1] == '.') {
      const std::size_t end = SkipBlanksBack(line, before - 1);
      std::size_t start = end;
      while (start > 0 && IsNameChar(line[start - 1])) --start;
      const std::string_view name = line.substr(start, end - start);
      if (!IsName(name)) {
        plain = false;
        break;
      }
      path.insert(path.begin(), name);
      before = SkipBlanksBack(line, start);
    }
    if (plain && !path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

std::string MissingMemberHint(duk_context* ctx, const std::string& message, const std::string& fileName, int line) {
  const std::string_view text(message);
  if (text.size() <= kUndefinedCallHead.size() + kUndefinedCallTail.size() ||
      text.compare(0, kUndefinedCallHead.size(), kUndefinedCallHead) != 0 ||
      text.compare(text.size() - kUndefinedCallTail.size(), kUndefinedCallTail.size(), kUndefinedCallTail) != 0)
    return std::string();
  const std::string_view member =
      text.substr(kUndefinedCallHead.size(), text.size() - kUndefinedCallHead.size() - kUndefinedCallTail.size());
  if (!IsName(member)) return std::string();

  const HeapState& state = HeapStateOf(ctx);
  const auto source = state.sources.find(fileName);
  if (source == state.sources.end()) return std::string();
  // One hint for every module that the line calls the member on, or none.
  std::string hint;
  for (const auto& path : CalledPaths(SourceLine(source->second, line), member)) {
    const auto module = state.moduleObjects.find(Resolve(ctx, path));
    if (module == state.moduleObjects.end()) continue;
    const std::string nearest = NearestCommand(*module->second, member);
    if (nearest.empty() || (!hint.empty() && hint != nearest)) return std::string();
    hint = nearest;
  }
  return hint.empty() ? std::string() : "; did you mean \"" + hint + "\"?";
}

}  // namespace qexhost
