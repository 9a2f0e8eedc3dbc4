#pragma once
/// RAII fixture: collects the command framework's warnings while it lives.
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/WarningLog.h"

namespace support {

class WarningCapture {
 public:
  WarningCapture()
      : previous_(ZOLWarningLog::SetSink([this](const std::wstring& text, int level) {
          warnings_.push_back({text, level});
        })) {}
  ~WarningCapture() { ZOLWarningLog::SetSink(previous_); }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;
  /// The texts and levels, in order.
  const std::vector<std::pair<std::wstring, int>>& Warnings() const { return warnings_; }

 private:
  std::vector<std::pair<std::wstring, int>> warnings_;
  ZOLWarningLog::Sink previous_;
};

}  // namespace support
