/*
 * Routes framework warnings and session messages through one line writer while an instance lives.
 * The sinks are process-wide and capture nothing, so they hold no reference to the instance.
 */
#include "HostOutput.h"

#include <cstdio>
#include <string>

#include "TarvCore/SessionMgr.h"
#include "TextEncoding.h"
#include "ZOLCommandsInfra/WarningLog.h"

namespace qexhost {

namespace {
void WriteLine(const char* prefix, const std::wstring& text) {
  const std::string line = prefix + ToUtf8(text) + "\n";
  // Flushing stdout first keeps earlier script output ahead of this line when both streams share a
  // terminal.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}
}  // namespace

HostOutput::HostOutput() {
  ZOLWarningLog::SetSink([](const std::wstring& text, int) { WriteLine("warning: ", text); });
  TarvCore::SessionMgr::Instance().SetMessageSink(
      [](const std::wstring& text, TarvCore::MessageType) { WriteLine("message: ", text); });
}

HostOutput::~HostOutput() {
  TarvCore::SessionMgr::Instance().SetMessageSink(nullptr);
  ZOLWarningLog::SetSink(nullptr);
}

}  // namespace qexhost
