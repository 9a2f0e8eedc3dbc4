/*
 * Passes warnings to one process-wide sink that callers can replace.
 */
#include "ZOLCommandsInfra/WarningLog.h"

#include <cstdio>

namespace ZOLWarningLog {
namespace {
void DefaultSink(const std::wstring& text, int) {
  std::string narrow;
  // Keeps only the low byte: U+20AC is written as 0xAC.
  for (wchar_t c : text) narrow += static_cast<char>(c & 0xFF);
  std::fprintf(stderr, "warning: %s\n", narrow.c_str());
}
Sink& Current() {
  static Sink sink = &DefaultSink;
  return sink;
}
}  // namespace

Sink SetSink(Sink sink) {
  Sink previous = Current();
  // Calling an empty std::function would throw, so Current() must hold a callable sink.
  Current() = sink ? std::move(sink) : Sink(&DefaultSink);
  return previous;
}

void Write(const std::wstring& text, int level) { Current()(text, level); }
}  // namespace ZOLWarningLog
